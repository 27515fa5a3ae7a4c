/*
 * Puts together the GLSL text for each kind of quad: shared constants, then either the one vertex
 * shader or the common fragment code with a body for the kind. ShaderProgram adds the version line
 * in front, so none may appear here. Uniform names are the link to QuadPainter, which sets them by
 * name, and the outputs of the vertex shader must match the inputs of the common fragment code.
 */
#include "engine/render/gl/QuadShaders.h"

#include <fmt/format.h>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace {

// Page pixels become texture coordinates through the page's place: texel (100, 40) on a page at
// corner (1024, 0) with scale 0.5 reads kept pixel (1074, 20). Positions run from 0 to viewSize
// and map to -1 to 1, so (400, 300) in a view of 800 by 600 is the center. The layer is flat, as a
// blend between layers would mean nothing. The texel also goes on unscaled, for the sphere.
constexpr std::string_view k_Vertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerTexel;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in uint page;
uniform vec2 viewSize;
// Each page's corner and layer, and the scale from its pixels to those kept.
uniform vec4 places[MAX_PAGES];
out vec2 uv;
flat out float layer;
out vec4 tint;
out vec2 texel;
out vec2 screen;

void main() {
    vec4 place = places[page];
    uv = (place.xy + cornerTexel * place.w) / PAGE_SIZE;
    layer = place.z;
    tint = cornerColor;
    texel = cornerTexel;
    screen = position;
    gl_Position = vec4(position / viewSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The sampler is not set by the painter and so stays at texture unit 0. ReadArea holds the point
// half a pixel inside the area, which keeps filtering from mixing in a neighboring sprite.
// ReadInsideArea also fades out over one pixel across the border: the factor is 0 at half a pixel
// outside, 0.5 on the border and 1 at half a pixel inside.
constexpr std::string_view k_Common = R"(
uniform sampler2DArray pages;
in vec2 uv;
flat in float layer;
in vec4 tint;
in vec2 texel;
in vec2 screen;
out vec4 result;

vec4 Picture() { return texture(pages, vec3(uv, layer)); }

vec4 ReadArea(vec3 corner, vec2 size, vec2 point) {
    return texture(pages, vec3((corner.xy + clamp(point, vec2(0.5), size - 0.5)) / PAGE_SIZE, corner.z));
}

vec4 ReadInsideArea(vec3 corner, vec2 size, vec2 point) {
    vec2 inside = clamp(min(point, size - point) + 0.5, 0.0, 1.0);
    return ReadArea(corner, size, point) * inside.x * inside.y;
}
)";

// Colors here are premultiplied, so the recolored value is clamped to the coverage, and the fill
// is multiplied by it before being mixed in. An additive tint of (0.5, 0.2, 0, 0) counts as
// opacity 0.5, yet its alpha stays 0. Masking maps the screen point to 0 to 1 across the mask,
// then to its pixels; mask alpha 0.25 with weights (1, 0) shows 0.75.
constexpr std::string_view k_Look = R"(
uniform mat3 recolor;
uniform vec4 fill;
uniform vec3 maskCorner;
uniform vec2 maskSize;
uniform mat3 maskFromScreen;
// What shows where the mask is clear, and where it is solid.
uniform vec2 maskShows;

// An additive quad has no alpha, so its brightness stands in.
float Opacity() { return tint.a > 0.0 ? tint.a : max(tint.r, max(tint.g, tint.b)); }

vec4 WithLook(vec4 picture) {
    vec4 color = picture * tint;
    float coverage = picture.a * Opacity();
    color.rgb = mix(clamp(recolor * color.rgb, 0.0, coverage), fill.rgb * coverage, fill.a);
    return color;
}

float Masking() {
    vec2 point = (maskFromScreen * vec3(screen, 1.0)).xy * maskSize;
    return mix(maskShows.x, maskShows.y, ReadInsideArea(maskCorner, maskSize, point).a);
}
)";

// Takes the strongest alpha among twelve points on a circle, 30 degrees apart, as the outline's
// strength; at width 10 they lie about 5 pixels apart. The outline is laid beneath the picture,
// hence the factor 1 - picture.a. Reads outside the area give nothing, so the quad can reach past
// the sprite to leave room for the outline.
constexpr std::string_view k_Outlined = R"(
uniform vec3 areaCorner;
uniform vec2 areaSize;
uniform vec4 outlineColor;
uniform float outlineWidth;

void main() {
    vec2 point = uv * PAGE_SIZE - areaCorner.xy;
    float near = 0.0;
    for (int i = 0; i < 12; ++i) {
        float angle = float(i) * 0.5235988;
        vec2 reach = vec2(cos(angle), sin(angle)) * outlineWidth;
        near = max(near, ReadInsideArea(areaCorner, areaSize, point + reach).a);
    }
    vec4 picture = ReadInsideArea(areaCorner, areaSize, point);
    vec4 outline = vec4(outlineColor.rgb, 1.0) * outlineColor.a * near * Opacity();
    result = (WithLook(picture) + outline * (1.0 - picture.a)) * Masking();
})";

// The quad's texels run from -1 to 1 across the ball.
constexpr std::string_view k_Sphere = R"(
uniform vec3 areaCorner;
uniform vec2 areaSize;
uniform mat3 toBall;
uniform vec3 light;
uniform float ambient;
uniform vec4 atmosphere;
uniform vec3 nightCorner;
uniform vec2 nightSize;
uniform float nightGlow;
uniform float rim;

void main() {
    float radius = length(texel);
    float edge = fwidth(radius);
    // Beyond the edge nothing shows, so the costly mapping is skipped there.
    if (radius > 1.0 + edge) discard;
    float coverage = clamp((1.0 - radius) / edge, 0.0, 1.0);
    vec3 normal = vec3(texel, sqrt(max(0.0, 1.0 - radius * radius)));
    // Inside the disc the normal is already of unit length.
    vec3 spot = toBall * normal;
    vec2 map = vec2(0.5 + atan(spot.x, spot.z) / 6.2831853, acos(clamp(spot.y, -1.0, 1.0)) / 3.1415927);
    vec4 color = ReadArea(areaCorner, areaSize, map * areaSize);
    float lit = dot(normal, light);
    color.rgb *= mix(ambient, 1.0, smoothstep(-0.2, 0.8, lit));
    if (nightGlow > 0.0) {
        // Night lights fade in across the dusk, well before the ambient floor is reached.
        vec3 glow = ReadArea(nightCorner, nightSize, map * nightSize).rgb * (1.0 - smoothstep(-0.25, 0.2, lit));
        color.rgb += glow * nightGlow * color.a;
    }
    float limb = 1.0 - normal.z;
    color = mix(color, vec4(atmosphere.rgb, 1.0), atmosphere.a * limb * limb * sqrt(limb));
    // A thin bright line where the eye grazes the air.
    color.rgb += atmosphere.rgb * rim * smoothstep(0.975, 1.0, radius);
    result = color * tint * coverage;
})";

std::string Constants() {
    // The added .0 makes the page size a float literal, since GLSL ES does not convert integers by
    // itself. MAX_PAGES stays an integer because it sizes an array.
    return fmt::format("#define PAGE_SIZE {}.0\n#define MAX_PAGES {}\n", Texture::k_MaxSize, DrawList::k_MaxPages);
}

std::string FragmentBody(DrawBatch::Kind kind) {
    switch (kind) {
        case DrawBatch::Kind::Solid: return "void main() { result = tint; }";
        case DrawBatch::Kind::Masked:
            // Doubled braces come out single; text passed as an argument, such as k_Look, is not
            // parsed and keeps its own.
            return fmt::format("{}void main() {{ result = WithLook(Picture()) * Masking(); }}", k_Look);
        case DrawBatch::Kind::Recolored:
            return fmt::format("{}void main() {{ result = WithLook(Picture()); }}", k_Look);
        // The look comes first because the outline's code calls its functions.
        case DrawBatch::Kind::Outlined: return fmt::format("{}{}", k_Look, k_Outlined);
        // Lighting uses the normal as seen on screen, so the lit side stays put while the ball
        // turns beneath it. With no turn, the disc's center has normal (0, 0, 1) and reads the
        // middle of the map.
        case DrawBatch::Kind::Sphere: return std::string(k_Sphere);
        // Serves Plain and Opaque alike.
        default: return "void main() { result = Picture() * tint; }";
    }
}

}  // namespace

std::string QuadVertexShader() {
    return fmt::format("{}{}", Constants(), k_Vertex);
}

std::string QuadFragmentShader(DrawBatch::Kind kind) {
    return fmt::format("{}{}{}", Constants(), k_Common, FragmentBody(kind));
}
