#pragma once

#include "engine/render/DrawList.h"

class Drawable;

/// Puts every running drawable in order and gathers their quads. It needs no graphics device, changes nothing that
/// the game can see, and gives the same list for the same world.
class Renderer {
public:
    /// The list stays valid until the next call or the next frame of the world.
    const DrawList& BuildFrame();

private:
    struct Entry {
        int layer;
        int order;
        float depth;
        float y;
        std::uint64_t serial;
        Drawable* drawable;
    };

    void Gather();

    std::vector<Entry> m_Entries;
    DrawList m_List;
};
