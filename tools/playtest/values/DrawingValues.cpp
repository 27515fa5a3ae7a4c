#include <fmt/format.h>

#include "engine/render/Drawable.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Value.h"

namespace {

/// Where the object's own drawable sorts, as "layer order": "drawn.Board/face" reads "Default 171".
const Value k_Drawn("drawn.", [](const std::string& path) {
    const std::vector<SceneObject*> objects = Objects::Matching({path});
    if (objects.empty()) throw Value::Unavailable(Objects::DescribeAbsence({path}));
    const Drawable* drawable = objects.front()->GetPointer<Drawable>();
    if (!drawable) throw Value::Unavailable(fmt::format("{} draws nothing", objects.front()->Path()));
    return fmt::format("{} {}", drawable->layer.name(), drawable->order);
});

}  // namespace
