#include <fmt/format.h>

#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Value.h"

namespace {

/// The object's own drawable, as the renderer sorts it.
const Drawable& DrawableOf(const std::string& path) {
    const std::vector<SceneObject*> objects = Objects::Matching({path});
    if (objects.empty()) throw Value::Unavailable(Objects::DescribeAbsence({path}));
    const Drawable* drawable = objects.front()->GetPointer<Drawable>();
    if (!drawable) throw Value::Unavailable(fmt::format("{} draws nothing", objects.front()->Path()));
    return *drawable;
}

/// The order by which the screen's canvases sort the object: that of the nearest canvas on or above it with an order
/// of its own, as one of order 0 is drawn in place within the canvas around it.
int CanvasOrderOf(const std::string& path) {
    const std::vector<SceneObject*> objects = Objects::Matching({path});
    if (objects.empty()) throw Value::Unavailable(Objects::DescribeAbsence({path}));
    const Canvas* canvas = Canvas::Above(*objects.front());
    if (!canvas) throw Value::Unavailable(fmt::format("{} is on no canvas", objects.front()->Path()));
    while (canvas->order == 0 && canvas->Object().Parent()) {
        const Canvas* outer = Canvas::Above(*canvas->Object().Parent());
        if (!outer) break;
        canvas = outer;
    }
    return canvas->order;
}

const Value k_Layer("drawn.layer.", [](const std::string& path) { return DrawableOf(path).layer.name(); });
const Value k_Order("drawn.order.", [](const std::string& path) { return DrawableOf(path).order; });
const Value k_CanvasOrder("drawn.canvasOrder.", &CanvasOrderOf);

}  // namespace
