#pragma once

#include "engine/ui/ScrollView.h"

/// Keeps the scroll view of its object still while the player swipes the whole screen.
class ScrollRectDragHandler : public Component {
public:
    COMPONENT(ScrollRectDragHandler, Component, NEEDS(ScrollView))

protected:
    void OnCreated() override;

private:
    void HoldWhileSwiping();
    void Release();
};
