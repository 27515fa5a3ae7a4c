/*
 * Fills in GameBase's screen size and safe area, each only while it still has its default value.
 */
#include "game/app/SetResolution.h"

#include "engine/render/View.h"
#include "game/app/GameBase.h"

DEFINE_COMPONENT(SetResolution)

void SetResolution::OnCreated() {
    GameBase& base = GameBase::Instance();
    const Vec2 screen = View::pixelSize();
    if (base.screenResolution == Vec2(0)) base.screenResolution = screen;
    if (base.safeArea == Rect{}) base.safeArea = {{0, 0}, screen};
}
