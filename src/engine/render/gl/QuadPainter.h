#pragma once

#include <map>
#include <memory>

#include "engine/render/DrawBatch.h"
#include "engine/render/gl/PageStore.h"

class DrawList;
class ShaderProgram;

/// Paints the quad batches of a draw list into whatever target is bound.
class QuadPainter {
public:
    QuadPainter();
    QuadPainter(const QuadPainter&) = delete;
    QuadPainter& operator=(const QuadPainter&) = delete;
    ~QuadPainter();

    /// Sends the frame's vertices and pages to the driver. May change the bound target.
    void Upload(const DrawList& list);
    void Paint(const DrawBatch& batch);

private:
    const ShaderProgram& ProgramFor(DrawBatch::Kind kind);
    void SetLook(const ShaderProgram& program, const DrawBatch& batch) const;
    void SetArea(const ShaderProgram& program, const char* corner, const char* size, const PageArea& area) const;
    void GrowIndices(std::size_t quadCount);

    PageStore m_PageStore;
    std::span<const glm::vec4> m_Places;
    std::map<DrawBatch::Kind, std::unique_ptr<ShaderProgram>> m_Programs;
    unsigned m_VertexArray = 0;
    unsigned m_VertexBuffer = 0;
    unsigned m_IndexBuffer = 0;
    std::size_t m_IndexedQuads = 0;
};
