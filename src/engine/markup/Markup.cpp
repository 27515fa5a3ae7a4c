/*
 * Decides what happens to faults: a caller's inspection receives them and the objects still come
 * back, while the local one, filled only when the caller gave none, makes ThrowIfFaulty discard
 * the objects and throw.
 */
#include "engine/markup/Markup.h"

#include <fmt/ranges.h>

#include "engine/markup/MarkupBuilder.h"

namespace {
void ThrowIfFaulty(const Markup::Inspection& inspection, const std::vector<SceneObject*>& built) {
    if (inspection.faults.empty()) return;
    for (SceneObject* object : built) Markup::Discard(*object);
    throw ContentError(fmt::to_string(fmt::join(inspection.faults, "\n")));
}
}  // namespace

SceneObject& Markup::Build(const Template& prefab, SceneObject* parent, Inspection* inspection) {
    Inspection own;
    const std::vector<SceneObject*> built = MarkupBuilder(inspection ? *inspection : own).Build(prefab, parent);
    ThrowIfFaulty(own, built);
    // Empty only when a caller's inspection took the faults, so a bare object stands in to give
    // the reference something to refer to.
    return built.empty() ? *new SceneObject(prefab.name, parent, true) : *built.front();
}

std::vector<SceneObject*> Markup::Build(const SceneFile& scene, Inspection* inspection) {
    Inspection own;
    std::vector<SceneObject*> built = MarkupBuilder(inspection ? *inspection : own).Build(scene);
    ThrowIfFaulty(own, built);
    return built;
}

void Markup::Release(SceneObject& built) {
    SceneObject* object = &built;
    SceneObject::Release({&object, 1});
}

void Markup::Discard(SceneObject& built) {
    built.Free();
}

static bool HasSlot(const MarkupNode& node) {
    return node.tag == "Slot" || std::ranges::any_of(node.children, HasSlot);
}

bool Markup::NeedsArguments(const Template& prefab) {
    if (HasSlot(*prefab.root)) return true;
    // A word with no "=" has no default: "title size=3" needs a title.
    return std::ranges::any_of(SplitWords(prefab.root->Get("params")),
                               [](std::string_view word) { return word.find('=') == std::string_view::npos; });
}
