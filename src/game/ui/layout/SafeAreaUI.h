#pragma once

#include "engine/ui/Widget.h"

/// Keeps widgets inside the part of the screen that no notch or system bar covers.
class SafeAreaUI : public Component {
public:
    /// How far the top edge may reach into the unsafe area, in screen pixels.
    float adjustHeight = 0;
    std::vector<Ref<Widget>> targetRects;

    /// The safe area is in pixels from the bottom-left corner of the screen.
    void Apply(const Rect& safeArea, Vec2 screen) const;

    COMPONENT(SafeAreaUI, Component, FIELDS(adjustHeight, targetRects))

protected:
    void OnStarted() override;
};
