#pragma once

#include "engine/render/Drawable.h"

/// A drawable that takes one place in the drawing order for everything on and below its object: the renderer skips
/// those drawables (unless they sort alone), and the group's Draw calls theirs. Canvases and rigs are groups.
class DrawGroup : public Drawable {
public:
    COMPONENT(DrawGroup, Drawable)

protected:
    DrawGroup() { ++s_GroupsMade; }

    /// While a frame is being drawn: the running drawables that this group draws, in no particular order.
    std::vector<Drawable*>& members() { return m_Members; }

private:
    friend class Drawable;
    friend class Renderer;

    /// A new group may come between a drawable and the one that it remembers.
    static inline std::uint64_t s_GroupsMade = 0;

    std::vector<Drawable*> m_Members;
};
