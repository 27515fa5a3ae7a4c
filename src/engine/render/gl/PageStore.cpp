#include "engine/render/gl/PageStore.h"

#include <algorithm>
#include <future>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <malloc.h>

#include "engine/render/Texture.h"

namespace {

constexpr int k_Size = Texture::k_MaxSize;
/// A battle fits into this many layers of 16 MB.
constexpr int k_UsualLayerCount = 6;
/// Each decoded page is up to 16 MB until it is uploaded.
constexpr std::size_t k_PagesDecodedAtOnce = 3;
constexpr int k_LargeBlockBytes = 4 << 20;

ShelfPacker EmptyLayer() {
    return ShelfPacker({k_Size, k_Size});
}

void Upload(const Bitmap& bitmap, glm::ivec3 place) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, place.x, place.y, place.z, bitmap.width, bitmap.height, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

}  // namespace

PageStore::PageStore() {
#ifdef __GLIBC__
    // Pages of 16 MB are decoded on helper threads. Once one is freed, glibc would serve the next from that thread's
    // own heap and keep it there for good; a fixed threshold always maps them afresh and hands them back.
    static const bool k_MapsLargeBlocks = mallopt(M_MMAP_THRESHOLD, k_LargeBlockBytes) != 0;
    (void)k_MapsLargeBlocks;
#endif
    StartOver(k_UsualLayerCount);
}

PageStore::~PageStore() {
    glDeleteTextures(1, &m_Texture);
}

std::span<const glm::vec3> PageStore::Prepare(std::span<const Texture* const> pages) {
    ++m_Frame;
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_Texture);
    // Decoding everything again is a rare stutter; copying to a larger texture would need both in memory at once.
    // What was placed fitted into the layers there are, and no page is larger than a layer, so one more layer for
    // each page that did not fit is enough for all of them.
    for (std::size_t left = PlaceAll(pages); left > 0; left = PlaceAll(pages)) {
        StartOver(static_cast<int>(m_Layers.size() + left));
    }
    m_ReadAhead.clear();
    return m_Prepared;
}

std::size_t PageStore::PlaceAll(std::span<const Texture* const> pages) {
    // Marked first, so that making room for one page never throws out another of this frame.
    for (const Texture* page : pages) {
        if (const auto found = m_Places.find(page->id()); found != m_Places.end()) {
            m_Layers[found->second.z].lastUsedFrame = m_Frame;
        }
    }

    m_Prepared.clear();
    for (std::size_t index = 0; index < pages.size(); ++index) {
        ReadAhead(pages.subspan(index));
        const std::optional<glm::ivec3> place = Place(*pages[index]);
        if (!place) return pages.size() - index;
        m_Prepared.emplace_back(*place);
    }
    return 0;
}

std::optional<glm::ivec3> PageStore::Place(const Texture& page) {
    if (const auto found = m_Places.find(page.id()); found != m_Places.end()) {
        if (const Texture::ChangedRows changed = page.TakeChangedRows(); changed.rows.height > 0) {
            Upload(changed.rows, found->second + glm::ivec3(0, changed.top, 0));
        }
        return found->second;
    }

    const Bitmap bitmap = PixelsOf(page);
    if (bitmap.width > k_Size || bitmap.height > k_Size) {
        throw std::runtime_error("An atlas is larger than 2048 pixels");
    }
    const std::optional<glm::ivec3> place = FindRoom({bitmap.width, bitmap.height});
    if (!place) return std::nullopt;
    m_Layers[place->z].lastUsedFrame = m_Frame;
    m_Places.emplace(page.id(), *place);
    Upload(bitmap, *place);
    return place;
}

void PageStore::ReadAhead(std::span<const Texture* const> pages) {
    const auto isNew = [this](const Texture* page) {
        return !m_Places.contains(page->id()) && !m_ReadAhead.contains(page->id());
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
        decoding.push_back(std::async(std::launch::async, [page] { return page->ReadPixels(); }));
    }
    for (std::size_t index = 0; index < fresh.size(); ++index) {
        m_ReadAhead.emplace(fresh[index]->id(), decoding[index].get());
    }
}

Bitmap PageStore::PixelsOf(const Texture& page) {
    const auto found = m_ReadAhead.find(page.id());
    if (found == m_ReadAhead.end()) return page.ReadPixels();
    Bitmap bitmap = std::move(found->second);
    m_ReadAhead.erase(found);
    return bitmap;
}

std::optional<glm::ivec3> PageStore::FindRoom(glm::ivec2 size) {
    for (std::size_t layer = 0; layer < m_Layers.size(); ++layer) {
        if (const auto corner = m_Layers[layer].packer.Take(size)) return glm::ivec3(*corner, layer);
    }

    const auto oldest = std::ranges::min_element(m_Layers, {}, &Layer::lastUsedFrame);
    if (oldest->lastUsedFrame == m_Frame) return std::nullopt;
    const int layer = static_cast<int>(oldest - m_Layers.begin());
    oldest->packer = EmptyLayer();
    std::erase_if(m_Places, [layer](const auto& entry) { return entry.second.z == layer; });
    return glm::ivec3(oldest->packer.Take(size).value(), layer);
}

void PageStore::StartOver(int layerCount) {
    m_Places.clear();
    m_Layers.assign(layerCount, Layer{EmptyLayer()});

    // A driver frees a texture only once nothing is left to draw with it.
    glFinish();
    glDeleteTextures(1, &m_Texture);
    glGenTextures(1, &m_Texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_Texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, k_Size, k_Size, layerCount);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
