#pragma once

#include <map>
#include <memory>

#include "engine/render/DrawBatch.h"
#include "engine/render/gl/RenderTarget.h"

class ShaderProgram;

/// Runs the screen effects: each reads the picture so far and covers a new target with its version of it.
class EffectPainter {
public:
    EffectPainter();
    ~EffectPainter();

    /// Does the work that needs targets of its own, and gives the picture that Paint should read.
    const RenderTarget& Prepare(const ScreenPass& pass, const RenderTarget& picture);
    /// Covers the bound target.
    void Paint(const ScreenPass& pass, const RenderTarget& source);

private:
    const ShaderProgram& Use(const char* fragmentShader);

    std::map<const char*, std::unique_ptr<ShaderProgram>> m_Programs;
    std::array<RenderTarget, 2> m_BlurTargets;
};
