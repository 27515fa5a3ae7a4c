#pragma once

#include "engine/scene/Component.h"
#include "game/tutorial/TutorialIDs.h"

class TutorialIndicatorGroup;
class Widget;

/// Marks a button or toggle, on this object or below it, as one that the tutorial can point at.
class TutorialButton : public Component {
public:
    TutorialButtonID buttonID = TutorialButtonID::EnterCity;
    /// Where the arrow points, if not at the control itself.
    Ref<SceneObject> indicatorPositionTransform;
    /// Points from below.
    bool flipArrow = false;
    /// In a popup, the note stands on the control's other side from the arrow, where what the control acts on is not.
    bool noteAwayFromArrow = false;

    /// Lifts the control into the group until it is used, then runs the callback.
    void Init(TutorialIndicatorGroup& group, std::string_view text, Callback callback);
    /// Does nothing unless the control is lifted.
    void PutBack();
    /// Whether a guide points at it now.
    bool isLifted() const { return m_IsMoved; }
    /// Where a lifted control goes back to: that parent's child at that index.
    const SceneObject& homeParent() const { return *m_PrevParent; }
    int homeIndex() const { return m_PrevSiblingIndex; }

    COMPONENT(TutorialButton, Component, FIELDS(buttonID, flipArrow, noteAwayFromArrow),
              OPTIONAL(indicatorPositionTransform))

protected:
    void OnLateFrame() override;

private:
    /// Keeps the neighbours in a row or column from closing the gap.
    void LeavePlaceholder(Vec2 size);
    void Listen(bool listens);
    void OnUsed();

    Callback m_Callback;
    Ref<SceneObject> m_PrevParent;
    Ref<Widget> m_Placeholder;
    int m_PrevSiblingIndex = 0;
    Vec2 m_PrevPosition{0};
    bool m_IsMoved = false;
};
