#include "game/ui/layout/ScrollRectDragHandler.h"

#include "engine/input/Input.h"
#include "game/hud/TouchManager.h"

DEFINE_COMPONENT(ScrollRectDragHandler)

void ScrollRectDragHandler::OnCreated() {
    Get<ScrollView>()->onDragStart.Add(this, &Self::HoldWhileSwiping);
    Get<ScrollView>()->onDrag.Add(this, &Self::HoldWhileSwiping);
    // A disabled scroll view hears nothing more of the drag, so the finger itself is watched.
    Input::On().onTouchUp.Add(this, &Self::Release);
}

void ScrollRectDragHandler::HoldWhileSwiping() {
    if (TouchManager::Instance().status == TouchManager::Status::Swiping) Get<ScrollView>()->SetEnabled(false);
}

void ScrollRectDragHandler::Release() {
    Get<ScrollView>()->SetEnabled(true);
}
