/*
 * Plays a draw list's batches in order onto the window or a capture target. Quads go to the bound
 * target; a screen pass reads that target and covers the next one, until the last pass writes to
 * the output.
 */
#include "engine/render/gl/GraphicsDevice.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/DrawList.h"
#include "engine/render/View.h"

void GraphicsDevice::DrawToWindow(const DrawList& list, glm::ivec2 margin) {
    m_WindowMargin = margin;
    if (margin != glm::ivec2(0)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // BindTarget leaves the scissor on the view's rectangle, which would keep this clear off
        // the margin.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Draw(list, nullptr);
}

void GraphicsDevice::BindTarget(RenderTarget* target) const {
    const glm::ivec2 size = View::pixelSize();
    if (target) return target->Bind(size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(m_WindowMargin.x, m_WindowMargin.y, size.x, size.y);
    // Clearing ignores the viewport but obeys the scissor, so Draw's background stays out of the
    // black margin.
    glScissor(m_WindowMargin.x, m_WindowMargin.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
}

Bitmap GraphicsDevice::DrawToBitmap(const DrawList& list) {
    Draw(list, &m_Capture);

    const glm::ivec2 size = View::pixelSize();
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * size.x;
    Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(rowBytes * size.y)};
    // Draw leaves its output bound, so this reads the capture. Rows of four-byte pixels meet GL's
    // default alignment without padding.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());

    // GL's rows run from the bottom.
    for (int row = 0; row < size.y / 2; ++row) {
        const auto upper = bitmap.pixels.begin() + row * rowBytes;
        // Of five rows, 0 swaps with 4 and 1 with 3, while the middle one stays.
        std::swap_ranges(upper, upper + rowBytes, bitmap.pixels.end() - (row + 1) * rowBytes);
    }
    return bitmap;
}

void GraphicsDevice::Finish() {
    glFinish();
}

void GraphicsDevice::Draw(const DrawList& list, RenderTarget* output) {
    m_Quads.Upload(list);

    // Only what an effect will read is drawn off screen; everything after the last one goes straight to the output.
    auto passesLeft = std::ranges::count(list.batches(), DrawBatch::Kind::ScreenPass, &DrawBatch::kind);
    // With two passes, the targets are source 0, source 1 and then the output, so no pass reads
    // the target it writes.
    const auto currentTarget = [&] { return passesLeft > 0 ? &m_EffectSources[passesLeft % 2] : output; };

    BindTarget(currentTarget());
    const Color background = list.background();
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    for (const DrawBatch& batch : list.batches()) {
        if (batch.kind != DrawBatch::Kind::ScreenPass) {
            m_Quads.Paint(batch);
            continue;
        }
        const RenderTarget& source = m_Effects.Prepare(batch.pass, *currentTarget());
        // Counting down switches the target, so it must follow Prepare, which reads the old one.
        // The new target needs no clearing, as Paint covers it.
        --passesLeft;
        BindTarget(currentTarget());
        m_Effects.Paint(batch.pass, source);
    }
}
