#pragma once

#include <span>
#include <string>

class SceneObject;

/// Describes the screen in words. Places are pixels of the picture, so they can be given to `tap`.
class ScreenReport {
public:
    enum class Detail {
        /// Texts, controls and the game's own components, with the objects that lead to them.
        Essentials,
        /// Every object, hidden ones included.
        Everything
    };

    static std::string Tree(std::span<SceneObject* const> roots, Detail detail);
    /// A few lines: what can be pressed, and what can be read.
    static std::string Summary();
};
