#include "engine/render/gl/PageStore.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace {

constexpr int k_Size = Texture::k_MaxSize;
constexpr int k_FirstLayerCount = 3;
/// From this many layers on (16 MB each), pages that have left the screen make room before the store grows.
constexpr std::size_t k_ComfortableLayerCount = 4;

ShelfPacker EmptyLayer() {
    return ShelfPacker({k_Size, k_Size});
}

void Upload(const Bitmap& bitmap, glm::ivec3 place) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, place.x, place.y, place.z, bitmap.width, bitmap.height, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

void CopyLayersToBoundTexture(GLuint source, int layerCount) {
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    for (int layer = 0; layer < layerCount; ++layer) {
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, source, 0, layer);
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, 0, 0, k_Size, k_Size);
    }
    glDeleteFramebuffers(1, &reader);
}

}  // namespace

PageStore::PageStore() {
    Resize(k_FirstLayerCount);
}

PageStore::~PageStore() {
    glDeleteTextures(1, &m_Texture);
}

std::span<const glm::vec3> PageStore::Prepare(std::span<const Texture* const> pages) {
    ++m_Frame;
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_Texture);

    // Marked first, so that making room for one page never throws out another of this frame.
    for (const Texture* page : pages) {
        if (const auto found = m_Places.find(page->id()); found != m_Places.end()) {
            m_Layers[found->second.z].lastUsedFrame = m_Frame;
        }
    }

    m_Prepared.clear();
    for (const Texture* page : pages) {
        m_Prepared.emplace_back(Place(*page));
    }
    return m_Prepared;
}

glm::ivec3 PageStore::Place(const Texture& page) {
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
    const glm::ivec3 place = FindRoom({bitmap.width, bitmap.height});
    m_Layers[place.z].lastUsedFrame = m_Frame;
    m_Places.emplace(page.id(), place);
    Upload(bitmap, place);
    return place;
}

glm::ivec3 PageStore::FindRoom(glm::ivec2 size) {
    for (std::size_t layer = 0; layer < m_Layers.size(); ++layer) {
        if (const auto corner = m_Layers[layer].packer.Take(size)) {
            return {*corner, layer};
        }
    }
    const int layer = FreeALayer();
    return {m_Layers[layer].packer.Take(size).value(), layer};
}

int PageStore::FreeALayer() {
    const auto oldest = std::ranges::min_element(m_Layers, {}, &Layer::lastUsedFrame);
    if (m_Layers.size() < k_ComfortableLayerCount || oldest->lastUsedFrame == m_Frame) {
        const int added = static_cast<int>(m_Layers.size());
        Resize(added + 1);
        return added;
    }

    const int layer = static_cast<int>(oldest - m_Layers.begin());
    oldest->packer = EmptyLayer();
    std::erase_if(m_Places, [layer](const auto& entry) { return entry.second.z == layer; });
    return layer;
}

void PageStore::Resize(int layerCount) {
    const GLuint previous = m_Texture;
    glGenTextures(1, &m_Texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_Texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, k_Size, k_Size, layerCount);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    CopyLayersToBoundTexture(previous, static_cast<int>(m_Layers.size()));
    glDeleteTextures(1, &previous);
    m_Layers.resize(layerCount, Layer{EmptyLayer()});
}
