#pragma once

#include "engine/core/Math.h"

class Camera;
class Widget;

/// Carries positions over into a piece of UI.
struct CanvasUtils {
    /// Where a point of the world shows on a widget that covers the screen, measured from that widget's pivot.
    static Vec2 WorldToCanvasPosition(Widget& destCanvas, const Camera& srcCamera, Vec2 srcPosition);
    /// The offset (`Widget::At`) that puts the pivot of `to` over the pivot of `from`.
    static Vec2 SwitchToRectTransform(Widget& from, Widget& to);
};
