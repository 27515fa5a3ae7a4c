#include <fmt/format.h>

#include "engine/render/Drawable.h"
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

const Value k_Layer("drawn.layer.", [](const std::string& path) { return DrawableOf(path).layer.name(); });
const Value k_Order("drawn.order.", [](const std::string& path) { return DrawableOf(path).order; });

}  // namespace
