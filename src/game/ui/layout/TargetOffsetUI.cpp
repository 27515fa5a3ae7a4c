/*
 * Eases the widget's x towards the target while moving is set, and leaves its y alone. The last
 * step goes through SetDirectOffset, which lands on the exact offset and stops the slide.
 */
#include "game/ui/layout/TargetOffsetUI.h"

DEFINE_COMPONENT(TargetOffsetUI)

namespace {
constexpr float k_SnapDistanceSquared = 10;
}

void TargetOffsetUI::SetTargetOffset(float targetOffset) {
    targetOffsetX = targetOffset;
    moving = true;
}

void TargetOffsetUI::SetDirectOffset(float offset) {
    moving = false;
    targetOffsetX = offset;
    const Ref<Widget> widget = Get<Widget>();
    widget->SetAt({offset, widget->At().y});
}

void TargetOffsetUI::OnFrame() {
    if (!moving) return;
    const Ref<Widget> widget = Get<Widget>();
    const Vec2 at = widget->At();
    const float gap = at.x - targetOffsetX;
    // Squared, so the side does not matter: the jump comes within about 3.2 units.
    if (gap * gap < k_SnapDistanceSquared) return SetDirectOffset(targetOffsetX);
    widget->SetAt({Lerp(at.x, targetOffsetX, speed * Time::Delta()), at.y});
}
