#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "tools/playtest/Script.h"

/// Finds the objects that a script names, and explains what the player can and cannot see or press.
///
/// `Name` is an object of that name, or else one with a component of that name; `A/B` is a B somewhere below an A;
/// `Row[2]` is the second visible Row; a quoted word is a Text that shows exactly those words.
class Objects {
public:
    /// The visible ones first, each kind in hierarchy order.
    static std::vector<SceneObject*> Matching(const Word& name);
    /// The first match; fails when there is none.
    static SceneObject& Find(const Word& name);
    /// Says that nothing matches, and which names come close.
    static std::string DescribeAbsence(const Word& name);
    /// Every object of every scene, in hierarchy order.
    static std::vector<SceneObject*> All();

    /// Nothing when the object is visible.
    static std::optional<std::string> WhyHidden(const SceneObject& object);
    static bool IsVisible(const SceneObject& object) { return !WhyHidden(object); }

    /// Where to put a finger so that it reaches one of the matches, or why that cannot be done.
    struct Reach {
        std::optional<Vec2> point;
        std::string obstacle;
    };
    static Reach ReachOf(const Word& name);
    static Reach ReachOf(const SceneObject& object);
    /// The middle of the object on the screen, in canvas units.
    static Vec2 ScreenCenter(const SceneObject& object);

    /// What the object's own Text shows without its tags, or else the first visible Text below it.
    static std::optional<std::string> TextOf(const SceneObject& object);
};
