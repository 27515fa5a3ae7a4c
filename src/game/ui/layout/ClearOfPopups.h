#pragma once

#include "engine/ui/Widget.h"

/// Moves its widget up or down, while its content shows, until that content overlaps none of the popups on screen: a
/// passing line must hide no title and no button.
class ClearOfPopups : public Component {
public:
    /// What must stay clear; it stands inside the widget that moves.
    Ref<Widget> content;

    COMPONENT(ClearOfPopups, Component, FIELDS(content), NEEDS(Widget))

protected:
    void OnFrame() override;

private:
    /// How far the widget must move up or down to clear the popups, or 0.
    float ClearingOffset();
};
