#pragma once

#include "engine/ui/Widget.h"

/// Moves a widget's anchors between a normal and an extended box.
class ExtendAnchors : public Component {
public:
    Ref<Widget> rectTransform;
    /// In fractions of the parent, each frame.
    float extendSpeed = 0.1f;
    Anchor extendBound, normalBound;

    void Extend() { m_Extent = m_Changing = true; }
    void Reset();

    COMPONENT(ExtendAnchors, Component, FIELDS(rectTransform, extendSpeed, extendBound, normalBound),
              ACTIONS(Extend, Reset))

protected:
    void OnFrame() override;

private:
    bool m_Extent = false;
    bool m_Changing = false;
};
