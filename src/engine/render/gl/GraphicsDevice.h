#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/EffectPainter.h"
#include "engine/render/gl/QuadPainter.h"

/// Turns draw lists into pixels at the view's size. It must live inside the life of one GL context.
class GraphicsDevice {
public:
    /// The view lies `margin` pixels from each edge of the window, with black around it.
    void DrawToWindow(const DrawList& list, glm::ivec2 margin);
    Bitmap DrawToBitmap(const DrawList& list);
    /// Returns once everything drawn so far is in pixels, so that a measurement of drawing counts all of it.
    static void Finish();

private:
    /// A null output is the window.
    void Draw(const DrawList& list, RenderTarget* output);
    void BindTarget(RenderTarget* target) const;

    glm::ivec2 m_WindowMargin{0};
    QuadPainter m_Quads;
    EffectPainter m_Effects;
    std::array<RenderTarget, 2> m_EffectSources;
    RenderTarget m_Capture;
};
