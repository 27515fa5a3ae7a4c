#include "engine/render/gl/PageStore.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace {

constexpr int k_Size = Texture::k_MaxSize;
/// A battle fits into this many layers of 16 MB.
constexpr int k_UsualLayerCount = 6;

ShelfPacker EmptyLayer() {
    return ShelfPacker({k_Size, k_Size});
}

void Upload(const Bitmap& bitmap, glm::ivec3 place) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, place.x, place.y, place.z, bitmap.width, bitmap.height, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

}  // namespace

PageStore::PageStore() {
    StartOver(k_UsualLayerCount);
}

PageStore::~PageStore() {
    glDeleteTextures(1, &m_Texture);
}

std::span<const glm::vec3> PageStore::Prepare(std::span<const Texture* const> pages) {
    ++m_Frame;
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_Texture);
    // Decoding everything again is a rare stutter; copying to a larger texture would need both in memory at once.
    while (!PlaceAll(pages)) StartOver(static_cast<int>(m_Layers.size()) + 1);
    return m_Prepared;
}

bool PageStore::PlaceAll(std::span<const Texture* const> pages) {
    // Marked first, so that making room for one page never throws out another of this frame.
    for (const Texture* page : pages) {
        if (const auto found = m_Places.find(page->id()); found != m_Places.end()) {
            m_Layers[found->second.z].lastUsedFrame = m_Frame;
        }
    }

    m_Prepared.clear();
    for (const Texture* page : pages) {
        const std::optional<glm::ivec3> place = Place(*page);
        if (!place) return false;
        m_Prepared.emplace_back(*place);
    }
    return true;
}

std::optional<glm::ivec3> PageStore::Place(const Texture& page) {
    if (const auto found = m_Places.find(page.id()); found != m_Places.end()) {
        if (const Texture::ChangedRows changed = page.TakeChangedRows(); changed.rows.height > 0) {
            Upload(changed.rows, found->second + glm::ivec3(0, changed.top, 0));
        }
        return found->second;
    }

    const Bitmap bitmap = page.ReadPixels();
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
