/*
 * Packs rectangles into shelves stacked downwards, each filled from left to right. Every shelf
 * counts the rectangles it still holds, which tells Give when its whole width is free again.
 */
#include "engine/render/ShelfPacker.h"

#include <algorithm>

std::optional<glm::ivec2> ShelfPacker::Take(glm::ivec2 size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : m_Shelves) {
        const bool fits = size.y <= shelf.height && shelf.usedWidth + size.x <= m_Size.x;
        if (fits && (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }

    // For a height of 20, a shelf up to 30 high is accepted. At 31 a new shelf is opened if there
    // is room, and otherwise the tall one serves after all.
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
    ++best->rectangles;
    return corner;
}

bool ShelfPacker::Give(glm::ivec2 corner, glm::ivec2 size) {
    const auto shelf = std::ranges::find(m_Shelves, corner.y, &Shelf::top);
    if (shelf == m_Shelves.end() || shelf->rectangles == 0) return false;
    --shelf->rectangles;
    const bool wasLast = corner.x + size.x == shelf->usedWidth;
    // Settled before the loop below, which may remove this very shelf.
    const bool freed = wasLast || shelf->rectangles == 0;
    if (shelf->rectangles == 0) {
        shelf->usedWidth = 0;
    } else if (wasLast) {
        shelf->usedWidth = corner.x;
    }
    // Only shelves at the bottom can return their height, as m_UsedHeight is a single mark. An
    // empty one further up keeps its height and is filled again from the left.
    while (!m_Shelves.empty() && m_Shelves.back().rectangles == 0) {
        m_UsedHeight = m_Shelves.back().top;
        m_Shelves.pop_back();
    }
    return freed;
}
