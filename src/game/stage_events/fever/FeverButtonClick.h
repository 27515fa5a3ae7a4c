#pragma once

#include "engine/scene/Component.h"

class Text;

/// Counts the hits of one fever, and makes the combo text jump in a new colour at each.
class FeverButtonClick : public Component {
public:
    /// Shown from the first hit on.
    Ref<SceneObject> targetObject;
    Ref<Text> comboText;
    std::vector<Color> buttonColorArray;
    /// The number of hits so far.
    Event<int> onCount;

    void AnimEvent_Press();

    COMPONENT(FeverButtonClick, Component, FIELDS(targetObject, comboText, buttonColorArray, onCount),
              ACTIONS(AnimEvent_Press))

protected:
    void OnEnabled() override;

private:
    int m_Count = 0;
};
