#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Bitmap.h"
#include "engine/render/PageLayers.h"

class Texture;

/// Keeps the pages being drawn in the layers of one array texture. One sampler then serves every atlas, which lets a
/// batch span them all; choosing between samplers instead would cost software GL a read from each.
///
/// A page whose every sprite has at least twice the pixels that the display shows of it is kept at half the
/// resolution, or a quarter, as many times as that holds: the display would skip those pixels anyway, and a small
/// window then needs a fraction of the memory.
class PageStore {
public:
    PageStore();
    PageStore(const PageStore&) = delete;
    PageStore& operator=(const PageStore&) = delete;
    ~PageStore();

    /// Uploads what is missing and binds the texture. Gives each page's corner in pixels, its layer as z, and as w the
    /// scale from the page's own pixels to those kept.
    std::span<const glm::vec4> Prepare(std::span<const Texture* const> pages);

private:
    /// How many pages are left without a place.
    std::size_t PlaceAll(std::span<const Texture* const> pages);
    /// Decodes the next few pages that are new side by side, since a first screen needs many at once.
    void ReadAhead(std::span<const Texture* const> pages);
    Bitmap PixelsOf(const Texture& page);
    /// How often the page is halved for the display of the moment.
    int HalvingsFor(const Texture& page) const;
    std::optional<glm::vec4> Place(const Texture& page);
    /// Places a page whose size is known, and uploads it a few rows at a time as it is read: a page of 16 MB then
    /// never adds that much to the peak of memory.
    std::optional<glm::vec4> PlaceInStrips(const Texture& page);
    /// How many layers more would hold the pages of this frame that have no place yet.
    std::size_t LayersWanted(std::span<const Texture* const> pages);
    /// The size that the page takes, or has taken, in a layer; nothing for a page whose size shows only once read.
    glm::ivec2 KeptSize(const Texture& page) const;
    void StartOver(int layerCount);
    /// Deletes the texture, and makes sure that the driver gives its memory back before another is made.
    void Release();
    /// Whether any of the pages has never been drawn before.
    bool IsAnyNew(std::span<const Texture* const> pages) const;
    /// Whether the pages whose sizes are known take no more room than all the layers, so that packing them afresh
    /// may save the texture from growing.
    bool MightFitAfresh(std::span<const Texture* const> pages) const;

    unsigned m_Texture = 0;
    PageLayers m_Layers;
    std::vector<glm::vec4> m_Prepared;
    /// A page of the frame, by its height and width, the tallest first, and then by its place in the frame.
    struct Placing {
        std::tuple<int, int, std::size_t> key;
        const Texture* page;
    };
    /// The pages of the frame in the order in which they are given places; both kept for their room.
    std::vector<Placing> m_PlacingOrder;
    std::vector<const Texture*> m_Placing;
    std::unordered_map<std::uint64_t, Bitmap> m_ReadAhead;
    /// Of each page read, how often it was halved.
    std::unordered_map<std::uint64_t, int> m_Halvings;
    /// The display's pixels to a canvas unit at the last frame, for which new pages are read.
    float m_PixelsPerUnit = 0;
    /// Every page drawn so far, which is never many.
    std::unordered_set<std::uint64_t> m_Seen;
};
