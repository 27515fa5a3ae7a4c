#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

/// Hands out rectangles of a fixed area, row by row. Nothing is given back singly: replace the packer to start anew.
class ShelfPacker {
public:
    explicit ShelfPacker(glm::ivec2 size) : m_Size(size) {}

    /// The top-left corner of a free rectangle, or nothing when there is no room.
    std::optional<glm::ivec2> Take(glm::ivec2 size);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    glm::ivec2 m_Size;
    int m_UsedHeight = 0;
    std::vector<Shelf> m_Shelves;
};
