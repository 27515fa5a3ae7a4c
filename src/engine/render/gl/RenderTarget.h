#pragma once

#include <glm/vec2.hpp>

/// A picture in graphics memory that can be drawn to and read from. It takes no memory until it is first bound.
class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    /// Directs drawing here. A new size discards the picture.
    void Bind(glm::ivec2 size);
    void BindAsSource() const;

private:
    unsigned m_Framebuffer = 0;
    unsigned m_Texture = 0;
    glm::ivec2 m_Size{0, 0};
};
