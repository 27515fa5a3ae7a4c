#include "engine/render/gl/PageStore.h"

#include <algorithm>
#include <future>
#include <stdexcept>
#include <tuple>

#include <GLES3/gl3.h>
#include <malloc.h>

#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace {

constexpr int k_Size = Texture::k_MaxSize;
/// A battle, with its HUD, cards, texts and a city's pictures, fits into this many layers of 16 MB. Fewer would have
/// the first battle grow the texture, which decodes every page again and, as pages come a few at a time, scatters
/// them so that the texture grows by more than they need.
constexpr int k_UsualLayerCount = 8;
/// Each decoded page is up to 16 MB until it is uploaded. The pages of a city entered are decoded while those of the
/// one left behind still fill the texture, and each page decoded beside another adds that much to the peak of memory,
/// which is dearer than the few milliseconds that decoding side by side saves.
constexpr std::size_t k_PagesDecodedAtOnce = 1;
constexpr int k_LargeBlockBytes = 4 << 20;
/// A quarter of the resolution at most, so that a page cut into small sprites keeps their edges apart.
constexpr int k_MostHalvings = 2;

void Upload(const Bitmap& bitmap, glm::ivec3 place) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, place.x, place.y, place.z, bitmap.width, bitmap.height, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

/// A page that knows its size is read this many rows at a time. Each halving pairs rows, so a strip starts on a row
/// that every halving keeps whole.
constexpr int k_StripRows = 64;
static_assert(k_StripRows % (1 << k_MostHalvings) == 0);

Bitmap Halved(Bitmap bitmap, int halvings) {
    for (int halving = 0; halving < halvings; ++halving) bitmap = bitmap.Halved();
    return bitmap;
}

/// Decodes a page, and halves it as often as asked.
Bitmap ReadHalved(const Texture& page, int halvings) {
    return Halved(page.ReadPixels(), halvings);
}

glm::ivec2 HalvedSize(glm::ivec2 size, int halvings) {
    for (int halving = 0; halving < halvings; ++halving) size = (size + 1) / 2;
    return size;
}

float ScaleOf(int halvings) {
    return 1.0f / static_cast<float>(1 << halvings);
}

}  // namespace

PageStore::PageStore() : m_Layers(k_UsualLayerCount, {k_Size, k_Size}), m_PixelsPerUnit(View::pixelsPerUnit()) {
#ifdef __GLIBC__
    // Pages of 16 MB are decoded on helper threads. Once one is freed, glibc would serve the next from that thread's
    // own heap and keep it there for good; a fixed threshold always maps them afresh and hands them back.
    static const bool k_MapsLargeBlocks = mallopt(M_MMAP_THRESHOLD, k_LargeBlockBytes) != 0;
    (void)k_MapsLargeBlocks;
#endif
    Texture::NoteRetired(true);
    StartOver(k_UsualLayerCount);
}

PageStore::~PageStore() {
    Texture::NoteRetired(false);
    glDeleteTextures(1, &m_Texture);
}

std::span<const glm::vec4> PageStore::Prepare(std::span<const Texture* const> pages) {
    m_Layers.StartFrame();
    for (const std::uint64_t gone : Texture::TakeRetired()) {
        m_Layers.Forget(gone);
        m_Halvings.erase(gone);
    }
    // A larger display shows more of the pages that were halved for a smaller one, so they are read again.
    const float pixelsPerUnit = View::pixelsPerUnit();
    if (pixelsPerUnit > m_PixelsPerUnit &&
        std::ranges::any_of(m_Halvings, [](const auto& entry) { return entry.second > 0; })) {
        StartOver(m_Layers.layerCount());
    }
    m_PixelsPerUnit = pixelsPerUnit;
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_Texture);
    // The pages of other frames, such as those of a city left behind, make room first. When a frame brings pages never
    // drawn before, its pages are then packed afresh in the same texture: pages that came a few at a time lie
    // scattered over layers that together would hold them. Only a frame that needs more than all the layers grows the
    // texture, once, and has its pages decoded again: copying them into a larger texture would need both in memory
    // at once.
    bool hasRepacked = false;
    for (std::size_t left = PlaceAll(pages); left > 0; left = PlaceAll(pages)) {
        if (m_Layers.MakeRoom()) continue;
        if (!hasRepacked && IsAnyNew(pages) && MightFitAfresh(pages)) {
            hasRepacked = true;
            m_Layers.StartOver(m_Layers.layerCount());
        } else {
            StartOver(m_Layers.layerCount() + static_cast<int>(LayersWanted(pages)));
        }
    }
    for (const Texture* page : pages) m_Seen.insert(page->id());
    m_ReadAhead.clear();
    return m_Prepared;
}

std::size_t PageStore::PlaceAll(std::span<const Texture* const> pages) {
    // Marked first, so that making room for one page takes it from this frame's pages last.
    for (const Texture* page : pages) m_Layers.Use(page->id());

    // The tallest first. Placed as they are drawn, small pages opened rows that left too little height for a large
    // page that came later, and the texture grew for a frame that all its layers could hold; taken largest first,
    // the large pages share layers with each other and the small fill the room that remains.
    m_PlacingOrder.clear();
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const glm::ivec2 size = KeptSize(*pages[index]);
        m_PlacingOrder.push_back({.key = {-size.y, -size.x, index}, .page = pages[index]});
    }
    std::ranges::sort(m_PlacingOrder, {}, &Placing::key);
    m_Placing.clear();
    for (const Placing& placing : m_PlacingOrder) m_Placing.push_back(placing.page);
    for (std::size_t index = 0; index < m_Placing.size(); ++index) {
        ReadAhead(std::span(m_Placing).subspan(index));
        if (!Place(*m_Placing[index])) return m_Placing.size() - index;
    }
    m_Prepared.clear();
    for (const Texture* page : pages) m_Prepared.emplace_back(*Place(*page));
    return 0;
}

glm::ivec2 PageStore::KeptSize(const Texture& page) const {
    if (m_Layers.Holds(page.id())) return m_Layers.SizeOf(page.id());
    if (const auto read = m_ReadAhead.find(page.id()); read != m_ReadAhead.end()) {
        return {read->second.width, read->second.height};
    }
    const std::optional<glm::ivec2> known = page.knownSize();
    return known ? HalvedSize(*known, HalvingsFor(page)) : glm::ivec2(0);
}

std::optional<glm::vec4> PageStore::Place(const Texture& page) {
    if (const std::optional<glm::ivec3> place = m_Layers.Use(page.id())) {
        if (const Texture::ChangedRows changed = page.TakeChangedRows(); changed.rows.height > 0) {
            Upload(changed.rows, *place + glm::ivec3(0, changed.top, 0));
        }
        return glm::vec4(glm::vec3(*place), ScaleOf(m_Halvings[page.id()]));
    }

    if (page.knownSize()) return PlaceInStrips(page);
    Bitmap bitmap = PixelsOf(page);
    if (bitmap.width > k_Size || bitmap.height > k_Size) {
        throw std::runtime_error("An atlas is larger than 2048 pixels");
    }
    const std::optional<glm::ivec3> place = m_Layers.Place(page.id(), {bitmap.width, bitmap.height});
    if (!place) {
        // Kept for when room has been made.
        m_ReadAhead.emplace(page.id(), std::move(bitmap));
        return std::nullopt;
    }
    Upload(bitmap, *place);
    return glm::vec4(glm::vec3(*place), ScaleOf(m_Halvings[page.id()]));
}

std::optional<glm::vec4> PageStore::PlaceInStrips(const Texture& page) {
    const int halvings = m_Halvings[page.id()] = HalvingsFor(page);
    const glm::ivec2 kept = HalvedSize(*page.knownSize(), halvings);
    if (kept.x > k_Size || kept.y > k_Size) throw std::runtime_error("An atlas is larger than 2048 pixels");
    const std::optional<glm::ivec3> place = m_Layers.Place(page.id(), kept);
    // Read only once it has a place, so that a page that waits for room costs nothing meanwhile.
    if (!place) return std::nullopt;
    glm::ivec3 corner = *place;
    page.ReadStrips(k_StripRows, [&corner, halvings](const Bitmap& strip) {
        if (halvings == 0) {
            Upload(strip, corner);
            corner.y += strip.height;
        } else {
            const Bitmap halved = Halved(strip, halvings);
            Upload(halved, corner);
            corner.y += halved.height;
        }
    });
    return glm::vec4(glm::vec3(*place), ScaleOf(halvings));
}

std::size_t PageStore::LayersWanted(std::span<const Texture* const> pages) {
    // No page is larger than a layer, and what has a place fitted into the layers there are.
    std::vector<std::uint64_t> homeless;
    for (const Texture* page : pages) {
        if (!m_Layers.Holds(page->id()) && std::ranges::find(homeless, page->id()) == homeless.end()) {
            homeless.push_back(page->id());
        }
    }
    return homeless.size();
}

void PageStore::ReadAhead(std::span<const Texture* const> pages) {
    const auto isNew = [this](const Texture* page) {
        return !m_Layers.Holds(page->id()) && !m_ReadAhead.contains(page->id());
    };
    if (pages.empty() || !isNew(pages.front())) return;

    std::vector<const Texture*> fresh;
    for (const Texture* page : pages) {
        if (isNew(page) && std::ranges::find(fresh, page) == fresh.end()) fresh.push_back(page);
        if (fresh.size() == k_PagesDecodedAtOnce) break;
    }
    // A lone page is decoded where it is placed.
    if (fresh.size() < 2) return;
    std::vector<std::future<Bitmap>> decoding;
    for (const Texture* page : fresh) {
        const int halvings = m_Halvings[page->id()] = HalvingsFor(*page);
        decoding.push_back(std::async(std::launch::async, [page, halvings] { return ReadHalved(*page, halvings); }));
    }
    for (std::size_t index = 0; index < fresh.size(); ++index) {
        m_ReadAhead.emplace(fresh[index]->id(), decoding[index].get());
    }
}

Bitmap PageStore::PixelsOf(const Texture& page) {
    const auto found = m_ReadAhead.find(page.id());
    if (found == m_ReadAhead.end()) return ReadHalved(page, m_Halvings[page.id()] = HalvingsFor(page));
    Bitmap bitmap = std::move(found->second);
    m_ReadAhead.erase(found);
    return bitmap;
}

int PageStore::HalvingsFor(const Texture& page) const {
    // A little leeway, so that a page made for exactly twice the display's pixels is halved.
    constexpr float k_Leeway = 1.001f;
    int halvings = 0;
    while (halvings < k_MostHalvings &&
           page.density() * k_Leeway >= m_PixelsPerUnit * static_cast<float>(2 << halvings)) {
        ++halvings;
    }
    return halvings;
}

bool PageStore::IsAnyNew(std::span<const Texture* const> pages) const {
    return std::ranges::any_of(pages, [this](const Texture* page) { return !m_Seen.contains(page->id()); });
}

bool PageStore::MightFitAfresh(std::span<const Texture* const> pages) const {
    std::unordered_set<std::uint64_t> counted;
    std::int64_t area = 0;
    for (const Texture* page : pages) {
        if (!counted.insert(page->id()).second) continue;
        glm::ivec2 size = m_Layers.SizeOf(page->id());
        if (const auto found = m_ReadAhead.find(page->id()); found != m_ReadAhead.end()) {
            size = {found->second.width, found->second.height};
        } else if (const std::optional<glm::ivec2> known = page->knownSize(); known && size == glm::ivec2(0)) {
            size = HalvedSize(*known, HalvingsFor(*page));
        }
        area += std::int64_t{size.x} * size.y;
    }
    return area <= std::int64_t{m_Layers.layerCount()} * k_Size * k_Size;
}

void PageStore::StartOver(int layerCount) {
    m_Layers.StartOver(layerCount);

    if (m_Texture != 0) Release();
#ifdef __GLIBC__
    // Software GL keeps the layers in the heap. What the heap holds free by then, such as the strips of pages read
    // and the old layers, goes back to the system first, so that it does not stand beside the new ones at the peak.
    malloc_trim(0);
#endif
    glGenTextures(1, &m_Texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_Texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, k_Size, k_Size, layerCount);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void PageStore::Release() {
    // A driver frees a texture only once nothing is left to draw with it, and software GL keeps the one bound to the
    // last draw until the next draw binds another. Without a draw in between, the old layers and the new ones would
    // be held at once, as much again as the texture itself. A draw of one point that is thrown away before it is
    // rasterised lets go of it, and touches no pixel.
    glFinish();
    glDeleteTextures(1, &m_Texture);
    GLint vertexArray = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
    glBindVertexArray(0);
    glEnable(GL_RASTERIZER_DISCARD);
    glDrawArrays(GL_POINTS, 0, 1);
    glDisable(GL_RASTERIZER_DISCARD);
    glBindVertexArray(static_cast<GLuint>(vertexArray));
    glFinish();
}
