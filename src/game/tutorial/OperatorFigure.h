#pragma once

#include "engine/scene/Component.h"

class Animator;

/// The place where the operator stands. It fetches her figure in a costume, and is empty until that has arrived.
class OperatorFigure : public Component {
public:
    /// This object must be active.
    void Show(std::string costumeID, std::string animationName);

    COMPONENT(OperatorFigure, Component)

private:
    Routine LoadCoro(std::string costumeID, std::string animationName);

    std::string m_CostumeID;
    Ref<Animator> m_Figure;
};
