/*
 * Logs a failed callback's message, prefixed with the path of its owner when that is a component
 * or scene object.
 */
#include "engine/scene/Guarded.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

void ReportException(const Tracked* owner, const std::exception& exception) {
    if (const auto* component = dynamic_cast<const Component*>(owner)) {
        Log::Error(fmt::format("{} ({}): {}", component->Object().Path(), component->Type().name, exception.what()));
    } else if (const auto* object = dynamic_cast<const SceneObject*>(owner)) {
        Log::Error(fmt::format("{}: {}", object->Path(), exception.what()));
    } else {
        // A null owner also ends here, as dynamic_cast of null gives null.
        Log::Error(exception.what());
    }
}
