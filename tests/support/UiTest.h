#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineTest.h"

/// Builds a screen from markup and presses it with real input. `Base` is the fixture underneath.
template <class Base = EngineTest>
class UiTest : public Base {
protected:
    /// Puts the markup on a screen canvas.
    void Show(const std::string& markup) {
        screen = this->Build("<Canvas>" + markup + "</Canvas>");
        this->RunFrames();
    }

    template <class T = Widget>
    T& Find(std::string_view id) const {
        return *screen->FindDescendant(id)->template Get<T>();
    }

    Vec2 Middle(std::string_view id) const { return Find(id).ScreenRect().Center(); }

    void Tap(Vec2 point) {
        Input::Press(0, point);
        this->RunFrames();
        Input::Release(0, point);
        this->RunFrames();
    }

    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to) {
        Input::Press(0, from);
        for (int step = 1; step <= 10; ++step) {
            Input::Move(0, Lerp(from, to, static_cast<float>(step) / 10));
            this->RunFrames();
        }
    }

    Ref<SceneObject> screen;
};
