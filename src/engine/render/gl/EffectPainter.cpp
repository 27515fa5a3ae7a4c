/*
 * Runs each screen effect by drawing one triangle over the whole target with the effect's fragment
 * shader. Prepare comes first and may bind targets of its own, so the caller binds the output
 * after it and before Paint. Shaders are built at first use and kept.
 */
#include "engine/render/gl/EffectPainter.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/View.h"
#include "engine/render/gl/ShaderProgram.h"

namespace {

// The corners come from gl_VertexID alone: uv (0,0), (2,0) and (0,2) become positions (-1,-1),
// (3,-1) and (-1,3). The triangle overshoots the target, and uv runs from 0 to 1 over the part
// that shows.
constexpr const char* k_CoveringTriangle = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Put before every fragment shader. Noise depends on nothing but its seed, so a pattern holds
// while its step number does. ReadSplit takes red and blue from opposite sides; a split of 0 gives
// the plain color.
constexpr const char* k_Common = R"(
uniform sampler2D source;
uniform vec4 first;
uniform vec4 second;
in vec2 uv;
out vec4 result;

float Noise(vec2 seed) {
    vec3 mixed = fract(seed.xyx * vec3(0.1379, 0.1193, 0.1571));
    mixed += dot(mixed, mixed.yzx + 27.31);
    return fract((mixed.x + mixed.y) * mixed.z);
}

vec3 ReadSplit(vec2 point, float split) {
    vec2 aside = vec2(split, 0.0);
    return vec3(texture(source, point + aside).r, texture(source, point).g, texture(source, point - aside).b);
}
)";

constexpr const char* k_Copy = "void main() { result = vec4(texture(source, uv).rgb, 1.0); }";

// Eleven samples along one direction, weighted from 1 in the middle to about 0.08 at the ends.
// Dividing by the total keeps the brightness.
constexpr const char* k_BlurAlong = R"(
uniform vec2 reach;

void main() {
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int i = -5; i <= 5; ++i) {
        float along = float(i) / 5.0;
        float weight = exp(-2.5 * along * along);
        sum += texture(source, uv + reach * along).rgb * weight;
        total += weight;
    }
    result = vec4(sum / total, 1.0);
})";

// first: interference step, density, displacement, flipping; second: tearing step, intensity, displacement, split.
constexpr const char* k_Glitch = R"(
void main() {
    vec2 point = uv;
    float line = floor(uv.y * 320.0);
    float disturbed = step(Noise(vec2(floor(uv.y * 14.0), first.x)), first.y);
    point.x += (Noise(vec2(line, first.x + 7.0)) - 0.5) * 2.0 * first.z * disturbed;

    float band = floor(uv.y * 9.0 + Noise(vec2(floor(uv.y * 23.0), second.x)) * 2.0);
    float torn = step(Noise(vec2(band * 3.0, second.x + 3.0)), second.y);
    float shift = Noise(vec2(band * 5.0, second.x + 11.0)) * 2.0 - 1.0;
    point.x += shift * second.z * torn;
    point.x = mix(point.x, 1.0 - point.x, first.w * torn * step(0.8, shift));
    result = vec4(ReadSplit(vec2(fract(point.x), point.y), second.w * torn), 1.0);
})";

// first: phase, scan lines, scan line offset, scan line intensity; second: noise, distortion, cubic distortion, scale.
constexpr const char* k_AnalogTv = R"(
void main() {
    vec2 fromMiddle = uv - 0.5;
    float squared = dot(fromMiddle, fromMiddle);
    vec2 point = 0.5 + fromMiddle * second.w * (1.0 + squared * (second.y + second.z * sqrt(squared)));
    vec3 color = ReadSplit(point, 0.004 * squared + 0.001);

    float scan = sin(point.y * first.y + first.z);
    float grain = Noise(gl_FragCoord.xy + floor(first.x * 240.0) * vec2(3.0, 7.0)) - 0.5;
    color = color * (1.0 + 0.08 * first.w * scan) + grain * 0.2 * second.x;
    vec2 inside = smoothstep(0.0, 0.01, min(point, 1.0 - point));
    result = vec4(color * (1.0 - 0.7 * squared) * inside.x * inside.y, 1.0);
})";

const char* FinalShader(ScreenPass::Effect effect) {
    switch (effect) {
        case ScreenPass::Effect::Glitch: return k_Glitch;
        case ScreenPass::Effect::AnalogTv: return k_AnalogTv;
        // A blur lands here: Prepare has done the work, and the copy stretches its smaller result
        // over the target.
        default: return k_Copy;
    }
}

void Cover(const RenderTarget& source) {
    source.BindAsSource();
    // An effect replaces the target's pixels, so nothing may be mixed in. Blending stays off and
    // no vertex array stays bound afterwards, so the next painter must set its own.
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

// Defined here, where ShaderProgram is complete, because the header only declares it and the map's
// pointers must be able to delete it.
EffectPainter::EffectPainter() = default;
EffectPainter::~EffectPainter() = default;

const RenderTarget& EffectPainter::Prepare(const ScreenPass& pass, const RenderTarget& picture) {
    if (pass.effect != ScreenPass::Effect::Blur) {
        return picture;  // NOLINT(bugprone-return-const-ref-from-parameter): a render target is never a temporary
    }

    // Half the resolution is a quarter of the work, and a blur hides the difference.
    const glm::ivec2 size = glm::max(View::pixelSize() / 2, 1);
    // From canvas units to shares of the view: 14 units across a width of 720 reach about 0.019 to
    // either side, whatever the resolution.
    const Vec2 reach = pass.values[0].x / View::size();
    const ShaderProgram& program = Use(k_BlurAlong);
    m_BlurTargets[0].Bind(size);
    program.Set("reach", Vec2(reach.x, 0));
    Cover(picture);
    // Blurring across and then down gives the full blur with 11 + 11 reads a pixel instead of 121.
    // The second pass needs its own target, as it reads the first.
    m_BlurTargets[1].Bind(size);
    program.Set("reach", Vec2(0, reach.y));
    Cover(m_BlurTargets[0]);
    // The next blur overwrites this result, so it must be painted before then.
    return m_BlurTargets[1];
}

void EffectPainter::Paint(const ScreenPass& pass, const RenderTarget& source) {
    const ShaderProgram& program = Use(FinalShader(pass.effect));
    program.Set("first", pass.values[0]);
    program.Set("second", pass.values[1]);
    Cover(source);
}

const ShaderProgram& EffectPainter::Use(const char* fragmentShader) {
    // The key is the pointer, not the text, so a shader must be a constant that keeps its address.
    std::unique_ptr<ShaderProgram>& program = m_Programs[fragmentShader];
    if (!program) {
        program = std::make_unique<ShaderProgram>(k_CoveringTriangle, fmt::format("{}{}", k_Common, fragmentShader));
    }
    program->Use();
    return *program;
}
