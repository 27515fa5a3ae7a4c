#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Animator;

/// The place where the operator stands. It fetches her figure in a costume, and is empty until that has arrived. A
/// `SortingGroup` on the same object lets it tint her whole.
class OperatorFigure : public Component {
public:
    /// This object must be active.
    void Show(std::string costumeID, std::string animationName);
    /// Kept for the figures still to come as well.
    void SetTint(Color tint);
    /// 0 holds her still.
    void SetSpeed(float speed);
    /// Empty until a figure has arrived.
    const std::string& shownCostumeID() const { return m_CostumeID; }

    COMPONENT(OperatorFigure, Component)

private:
    Routine LoadCoro(std::string costumeID, std::string animationName);

    std::string m_CostumeID;
    Ref<Animator> m_Figure;
    float m_Speed = 1;
};
