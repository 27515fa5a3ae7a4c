/*
 * Gives pages places in a stack of layers, each with its own packer. Use answers for a page that
 * has a place, Place finds one for a page that has none, and MakeRoom empties a layer so that
 * Place can be tried again. Use and Place stamp the page with the current frame, which is how
 * MakeRoom knows what is still wanted.
 */
#include "engine/render/PageLayers.h"

#include <algorithm>

namespace {

std::int64_t AreaOf(glm::ivec2 size) {
    // Widened before multiplying, since 65536 by 65536 would overflow an int.
    return std::int64_t{size.x} * size.y;
}

}  // namespace

PageLayers::PageLayers(int layerCount, glm::ivec2 layerSize) : m_LayerSize(layerSize) {
    StartOver(layerCount);
}

std::optional<glm::ivec3> PageLayers::Use(std::uint64_t page) {
    const auto found = m_Pages.find(page);
    if (found == m_Pages.end()) return std::nullopt;
    found->second.lastUsedFrame = m_Frame;
    return found->second.place;
}

std::optional<glm::ivec3> PageLayers::Place(std::uint64_t page, glm::ivec2 size) {
    for (int index = 0; index < layerCount(); ++index) {
        Layer& layer = m_Layers[index];
        if (const auto corner = layer.packer.Take(size)) {
            const glm::ivec3 place(*corner, index);
            // Placing a page twice would overwrite its entry and leave the first rectangle taken
            // in the packer with no page to give it back.
            m_Pages[page] = Page{.place = place, .size = size, .lastUsedFrame = m_Frame};
            return place;
        }
    }
    return std::nullopt;
}

bool PageLayers::MakeRoom() {
    // A layer holding nothing of this frame costs nothing to empty. Otherwise the least of this frame is read again,
    // which is still far cheaper than reading every page into a larger texture.
    std::vector<std::int64_t> areaOfThisFrame(m_Layers.size(), 0);
    std::vector<std::int64_t> wasted(m_Layers.size(), 0);
    for (int layer = 0; layer < layerCount(); ++layer) wasted[layer] = m_Layers[layer].lostArea;
    for (const auto& [id, page] : m_Pages) {
        (IsOfThisFrame(page) ? areaOfThisFrame : wasted)[page.place.z] += AreaOf(page.size);
    }
    int chosen = -1;
    for (int layer = 0; layer < layerCount(); ++layer) {
        // A layer without waste is passed over, as emptying it would gain nothing. With 100, 0 and
        // 40 used this frame and 50, 0 and 10 wasted, the third is chosen. Ties go to the lower
        // index.
        if (wasted[layer] > 0 && (chosen < 0 || areaOfThisFrame[layer] < areaOfThisFrame[chosen])) chosen = layer;
    }
    if (chosen < 0) return false;
    Empty(chosen);
    return true;
}

void PageLayers::Forget(std::uint64_t page) {
    const auto found = m_Pages.find(page);
    if (found == m_Pages.end()) return;
    // Copied, because erasing ends the entry's life. The erase must come before the search below,
    // or the page would count itself and the layer would never look empty.
    const Page gone = found->second;
    m_Pages.erase(found);
    const bool emptied =
        std::ranges::none_of(m_Pages, [&](const auto& entry) { return entry.second.place.z == gone.place.z; });
    if (emptied) {
        m_Layers[gone.place.z] = EmptyLayer();
    } else if (!m_Layers[gone.place.z].packer.Give(glm::ivec2(gone.place), gone.size)) {
        // Counted as waste, so that MakeRoom can still choose this layer once its pages are gone
        // from the map.
        m_Layers[gone.place.z].lostArea += AreaOf(gone.size);
    }
}

void PageLayers::StartOver(int layerCount) {
    m_Pages.clear();
    m_Layers.assign(layerCount, EmptyLayer());
}

void PageLayers::Empty(int layer) {
    std::erase_if(m_Pages, [layer](const auto& entry) { return entry.second.place.z == layer; });
    m_Layers[layer] = EmptyLayer();
}
