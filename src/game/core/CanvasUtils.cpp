/*
 * Turns world points and other widgets' pivots into offsets for placing UI.
 */
#include "game/core/CanvasUtils.h"

#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"

Vec2 CanvasUtils::WorldToCanvasPosition(Widget& destCanvas, const Camera& srcCamera, Vec2 srcPosition) {
    const Vec2 size = destCanvas.Size();
    // A viewport x of 0.75 on a widget 400 wide with pivot 0.5 gives 300 - 200 = 100.
    return srcCamera.WorldToViewport(srcPosition) * size - size * destCanvas.Pivot();
}

Vec2 CanvasUtils::SwitchToRectTransform(Widget& from, Widget& to) {
    const Rect onScreen = from.ScreenRect();
    return to.At() + to.ScreenToLocal(onScreen.min + (onScreen.max - onScreen.min) * from.Pivot());
}
