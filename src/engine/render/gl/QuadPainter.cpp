/*
 * Draws batches of quads as indexed triangles. Upload must come before Paint: it has the pages
 * placed, sends the vertices and makes sure there are enough indices, and Paint then picks a
 * program by the batch's kind, sets its uniforms and draws its range of quads. The two share
 * m_Places, a view of what Prepare gave, which the vertex shader and SetArea index by page number.
 * A GL context must be current from construction to destruction.
 */
#include "engine/render/gl/QuadPainter.h"

#include <bit>

#include <GLES3/gl3.h>

#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/render/gl/QuadShaders.h"
#include "engine/render/gl/ShaderProgram.h"

namespace {

using Kind = DrawBatch::Kind;

// Two triangles that share the diagonal 0-2, so a quad's four vertices must come in order around
// its edge.
constexpr std::array<GLuint, 6> k_QuadIndices{0, 1, 2, 0, 2, 3};

glm::vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// GL takes offsets into a buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

// The vertex array is bound first because it records the index buffer and the attribute layout set
// after it. Locations 0 to 3 must match those in the vertex shader.
QuadPainter::QuadPainter() {
    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);

    constexpr GLsizei k_Stride = sizeof(DrawVertex);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, k_Stride, BufferOffset(offsetof(DrawVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, k_Stride, BufferOffset(offsetof(DrawVertex, texel)));
    // Normalized, so bytes 0 to 255 reach the shader as 0.0 to 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, k_Stride, BufferOffset(offsetof(DrawVertex, color)));
    // The integer variant keeps the page a whole number, as the shader's uint input needs.
    glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, k_Stride, BufferOffset(offsetof(DrawVertex, page)));
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
    }
    // Colors are taken as premultiplied by alpha; one with color but no alpha therefore adds light
    // to the target.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

QuadPainter::~QuadPainter() {
    glDeleteBuffers(1, &m_IndexBuffer);
    glDeleteBuffers(1, &m_VertexBuffer);
    glDeleteVertexArrays(1, &m_VertexArray);
}

void QuadPainter::Upload(const DrawList& list) {
    m_Places = m_PageStore.Prepare(list.pages());
    // Brings the index buffer with it, so that GrowIndices writes to the right one. The array
    // buffer is not part of this state: it is still the one bound in the constructor.
    glBindVertexArray(m_VertexArray);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size_bytes()), list.vertices().data(),
                 GL_STREAM_DRAW);
    GrowIndices(list.vertices().size() / 4);
}

// Indices depend on nothing but the quad's number, so those already sent stay valid from frame to
// frame.
void QuadPainter::GrowIndices(std::size_t quadCount) {
    if (quadCount <= m_IndexedQuads) {
        return;
    }
    // Rounding up to a power of two keeps rebuilds rare: 300 quads make room for 512, which is
    // 3072 indices.
    m_IndexedQuads = std::bit_ceil(quadCount);
    std::vector<GLuint> indices;
    indices.reserve(m_IndexedQuads * k_QuadIndices.size());
    for (GLuint quad = 0; quad < m_IndexedQuads; ++quad) {
        for (const GLuint corner : k_QuadIndices) {
            // Quad 3 gives 12, 13, 14, 12, 14, 15.
            indices.push_back(quad * 4 + corner);
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

void QuadPainter::Paint(const DrawBatch& batch) {
    const ShaderProgram& program = ProgramFor(batch.kind);
    program.Use();
    // Uniforms belong to a program, so the size and places go to whichever one this batch uses.
    program.Set("viewSize", View::size());
    program.Set("places", m_Places);

    if (batch.kind == Kind::Recolored || batch.kind == Kind::Masked || batch.kind == Kind::Outlined) {
        SetLook(program, batch);
    }
    if (batch.kind == Kind::Outlined || batch.kind == Kind::Sphere) {
        SetArea(program, "areaCorner", "areaSize", batch.area);
    }
    if (batch.kind == Kind::Sphere) {
        // The transpose of a rotation is its inverse, which turns a normal seen on screen back
        // onto the unturned ball.
        program.Set("toBall", glm::transpose(batch.sphere.orientation));
        program.Set("light", glm::normalize(batch.sphere.light));
        program.Set("ambient", batch.sphere.ambient);
        program.Set("atmosphere", ToVector(batch.sphere.atmosphere));
        SetArea(program, "nightCorner", "nightSize", batch.sphere.night);
        program.Set("nightGlow", batch.sphere.nightGlow);
        program.Set("rim", batch.sphere.rim);
    }

    (batch.kind == Kind::Opaque ? glDisable : glEnable)(GL_BLEND);
    glBindVertexArray(m_VertexArray);
    // A quad takes six indices of four bytes, so a batch that starts at quad 10 starts at byte
    // 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * k_QuadIndices.size()), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstQuad * sizeof(k_QuadIndices)));
}

// Builds a program when its kind is first painted. Opaque shares Plain's, since both get the same
// shader text and differ just in blending. If building throws, the slot stays empty and the next
// call tries again.
const ShaderProgram& QuadPainter::ProgramFor(Kind kind) {
    std::unique_ptr<ShaderProgram>& program = m_Programs[kind == Kind::Opaque ? Kind::Plain : kind];
    if (!program) {
        program = std::make_unique<ShaderProgram>(QuadVertexShader(), QuadFragmentShader(kind));
    }
    return *program;
}

void QuadPainter::SetLook(const ShaderProgram& program, const DrawBatch& batch) const {
    program.Set("recolor", batch.look.ColorMatrix());
    program.Set("fill", ToVector(batch.look.fill));
    program.Set("outlineColor", ToVector(batch.look.outlineColor));
    // In the pixels kept of the outlined sprite's page.
    const float scale = batch.kind == Kind::Outlined ? m_Places[batch.area.page].w : 1;
    // A width of 2 at density 2, on a page kept at half size, gives 2 kept pixels.
    program.Set("outlineWidth", batch.look.outlineWidth * batch.density * scale);

    const DrawMask mask = batch.mask.value_or(DrawMask{.area = {.size = {1, 1}}});
    // The first number is the weight where the mask is clear, the second where it is solid.
    // Without a mask both are 1, so whatever is read from it changes nothing.
    const Vec2 shows = mask.outside ? Vec2(1, 0) : Vec2(0, 1);
    SetArea(program, "maskCorner", "maskSize", mask.area);
    program.Set("maskFromScreen", mask.fromScreen);
    program.Set("maskShows", batch.mask ? shows : Vec2(1, 1));
}

void QuadPainter::SetArea(const ShaderProgram& program, const char* corner, const char* size,
                          const PageArea& area) const {
    // In the pixels kept of the page.
    const glm::vec4 place = m_Places[area.page];
    // With the page's corner at (1024, 0) and a scale of 0.5, an origin of (100, 40) lands at
    // (1074, 20), and a size of 64 becomes 32.
    program.Set(corner, glm::vec3(glm::vec2(place) + area.origin * place.w, place.z));
    program.Set(size, area.size * place.w);
}
