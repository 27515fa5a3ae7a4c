/*
 * Turns the safe area from pixels into anchors for the target widgets, once, at the start.
 */
#include "game/ui/layout/SafeAreaUI.h"

#include "game/app/GameBase.h"

DEFINE_COMPONENT(SafeAreaUI)

void SafeAreaUI::OnStarted() {
    const GameBase& game = GameBase::Instance();
    // An empty safe area leaves the designed anchors as they are.
    if (!game.safeArea.IsEmpty()) Apply(game.safeArea, game.screenResolution);
}

void SafeAreaUI::Apply(const Rect& safeArea, Vec2 screen) const {
    // Capped at the screen's height: on a screen 2400 high, a safe top of 2300 with adjustHeight
    // 150 gives 2400, so the anchor is 1.
    const Vec2 top(safeArea.max.x, std::min(screen.y, safeArea.max.y + adjustHeight));
    for (const Ref<Widget>& target : targetRects) target->SetAnchor({safeArea.min / screen, top / screen});
}
