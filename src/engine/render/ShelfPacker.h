#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

/// Hands out rectangles of a fixed area, row by row. A rectangle given back frees room once it is the last of its row,
/// or its row is empty, so rows hold things that come and go together best.
class ShelfPacker {
public:
    explicit ShelfPacker(glm::ivec2 size) : m_Size(size) {}

    /// The top-left corner of a free rectangle, or nothing when there is no room.
    std::optional<glm::ivec2> Take(glm::ivec2 size);
    /// Gives back a rectangle that Take handed out, and true when its room can be taken again at once.
    bool Give(glm::ivec2 corner, glm::ivec2 size);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
        int rectangles = 0;
    };

    glm::ivec2 m_Size;
    int m_UsedHeight = 0;
    std::vector<Shelf> m_Shelves;
};
