#pragma once

#include "engine/ui/Widget.h"

/// Fades, or switches off the input of, everything on and below its object.
class Group : public Component {
public:
    /// While off, the widgets still catch the pointer but nothing answers.
    bool interactable = true;
    /// While off, the pointer passes through.
    bool blocksInput = true;

    float Opacity() const { return Widget::Of(Object())->opacity; }
    void SetOpacity(float opacity) const { Widget::Of(Object())->opacity = opacity; }

    COMPONENT(Group, Component, FIELDS(interactable, blocksInput), NEEDS(Widget))
};
