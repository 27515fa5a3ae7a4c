#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/ShelfPacker.h"

/// Decides where each page lies among the layers of an array texture. The pages of the frame being drawn keep their
/// places; others give way a layer at a time, so that a new city's pages take the room of the city left behind
/// instead of growing the texture.
class PageLayers {
public:
    PageLayers(int layerCount, glm::ivec2 layerSize);

    int layerCount() const { return static_cast<int>(m_Layers.size()); }

    /// Pages used from now on belong to a new frame.
    void StartFrame() { ++m_Frame; }
    bool Holds(std::uint64_t page) const { return m_Pages.contains(page); }
    /// The size of a page that has a place, or nothing.
    glm::ivec2 SizeOf(std::uint64_t page) const {
        const auto found = m_Pages.find(page);
        return found == m_Pages.end() ? glm::ivec2(0) : found->second.size;
    }
    /// The place of a page of this frame, if it has one.
    std::optional<glm::ivec3> Use(std::uint64_t page);
    /// Room for a page that has no place yet, or nothing when the free room is too small.
    std::optional<glm::ivec3> Place(std::uint64_t page, glm::ivec2 size);
    /// Empties the layer with the least of this frame in it, among those with room held by other frames or lost to
    /// pages that are gone, and gives true. Pages of this frame that lay there lose their places. False when every
    /// layer holds only pages of this frame.
    bool MakeRoom();
    /// Gives back the room of a page that is gone for good; a layer left with no page is as good as new.
    void Forget(std::uint64_t page);
    /// Every page loses its place, and there are this many empty layers.
    void StartOver(int layerCount);

private:
    struct Layer {
        ShelfPacker packer;
        /// Of pages that are gone, whose room the packer could not take back.
        std::int64_t lostArea = 0;
    };
    struct Page {
        glm::ivec3 place{0};
        glm::ivec2 size{0};
        std::uint64_t lastUsedFrame = 0;
    };

    bool IsOfThisFrame(const Page& page) const { return page.lastUsedFrame == m_Frame; }
    void Empty(int layer);
    Layer EmptyLayer() const { return {.packer = ShelfPacker(m_LayerSize)}; }

    glm::ivec2 m_LayerSize;
    std::uint64_t m_Frame = 1;
    std::vector<Layer> m_Layers;
    std::unordered_map<std::uint64_t, Page> m_Pages;
};
