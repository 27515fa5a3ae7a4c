#pragma once

#include "engine/ui/Widget.h"

/// Gives one widget the part of its parent above a line, and another the part below.
class VerticalSplitUI : public Component {
public:
    Ref<Widget> rect1, rect2;
    /// The height of the line, from 0 to 1.
    float ratio = 0;

    COMPONENT(VerticalSplitUI, Component, FIELDS(rect1, rect2, ratio))

protected:
    void OnStarted() override;
};
