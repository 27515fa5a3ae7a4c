#pragma once

#include "engine/render/DrawList.h"

class Drawable;
class DrawGroup;

/// Puts every running drawable in order and gathers their quads. It needs no graphics device, changes nothing that
/// the game can see, and gives the same list for the same world.
class Renderer {
public:
    /// The list stays valid until the next call or the next frame of the world.
    const DrawList& BuildFrame();

private:
    /// Sorted by its keys: the layer, then the order within it, and then the farthest and the highest first, and the
    /// oldest. Each pair of those is packed into a number whose order is theirs, since a crowded frame spent a tenth
    /// of its time comparing them one by one.
    struct Entry {
        std::uint64_t layerAndOrder;
        std::uint64_t depthAndHeight;
        std::uint64_t serial;
        Drawable* drawable;
    };

    void Gather();

    std::vector<Entry> m_Entries;
    /// The groups that this frame's drawables were handed to, to be emptied once it is drawn.
    std::vector<DrawGroup*> m_FilledGroups;
    DrawList m_List;
};
