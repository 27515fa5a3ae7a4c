#pragma once

#include <functional>
#include <string>
#include <vector>

class SceneObject;
struct SceneFile;
struct Template;

/// Turns markup into objects (docs/content.md describes the language). What it builds is held back: fields are set and
/// references bound, but no callback runs until it is released. Games use `Instantiate` and `Scenes` instead.
class Markup {
public:
    /// How check-content looks over the builder's shoulder.
    struct Inspection {
        /// Every fault, as "file:line: message". With an inspection, building carries on past them.
        std::vector<std::string> faults;
        /// Sees each attribute that reaches a field, with parameters and styles resolved.
        std::function<void(const std::string& location, std::string_view field, std::string_view value)> onAttribute;
        /// Sees each object, and the place of the outermost element that made it.
        std::function<void(const std::string& location, SceneObject& object)> onObject;
    };

    /// Without an inspection, both throw a ContentError that lists the faults and leave nothing behind.
    static SceneObject& Build(const Template& prefab, SceneObject* parent, Inspection* inspection = nullptr);
    static std::vector<SceneObject*> Build(const SceneFile& scene, Inspection* inspection = nullptr);

    static void Release(SceneObject& built);
    /// Frees at once what was built and never released.
    static void Discard(SceneObject& built);

    /// Whether the template has a slot or a parameter with no default, and so only makes sense as a tag in other
    /// markup.
    static bool NeedsArguments(const Template& prefab);
};
