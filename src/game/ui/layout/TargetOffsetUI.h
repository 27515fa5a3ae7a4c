/*
 * Eases to an offset over several frames after SetTargetOffset, or jumps there at once with
 * SetDirectOffset.
 */
#pragma once

#include "engine/ui/Widget.h"

/// Slides its widget sideways to an offset.
class TargetOffsetUI : public Component {
public:
    bool moving = false;
    float targetOffsetX = 0;
    // Times the frame's length, this is the share of the remaining gap that a frame closes.
    float speed = 1;

    void SetTargetOffset(float targetOffset);
    void SetDirectOffset(float offset);

    COMPONENT(TargetOffsetUI, Component, FIELDS(moving, targetOffsetX, speed),
              ACTIONS(SetTargetOffset, SetDirectOffset), NEEDS(Widget))

protected:
    void OnFrame() override;
};
