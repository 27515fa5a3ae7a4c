#include "engine/render/ShelfPacker.h"

std::optional<glm::ivec2> ShelfPacker::Take(glm::ivec2 size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : m_Shelves) {
        const bool fits = size.y <= shelf.height && shelf.usedWidth + size.x <= m_Size.x;
        if (fits && (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }

    const bool wasteful = !best || best->height > size.y + size.y / 2;
    if (wasteful && size.x <= m_Size.x && m_UsedHeight + size.y <= m_Size.y) {
        best = &m_Shelves.emplace_back(Shelf{.top = m_UsedHeight, .height = size.y});
        m_UsedHeight += size.y;
    }
    if (!best) {
        return std::nullopt;
    }

    const glm::ivec2 corner(best->usedWidth, best->top);
    best->usedWidth += size.x;
    return corner;
}
