#pragma once

#include "engine/ui/Widget.h"

/// Keeps its widget's sideways offset equal to another's.
class FollowTargetRectTransform : public Component {
public:
    Ref<Widget> target;

    COMPONENT(FollowTargetRectTransform, Component, FIELDS(target), NEEDS(Widget))

protected:
    void OnFrame() override;
};
