#pragma once

#include "engine/scene/Component.h"

class Survivor;

/// A way-point of a survivor's route, and what the figure does to get there or while there. It runs on real time.
class SurvivorAction : public Component {
public:
    enum class ActionType { None, Run, Walk, Jump };

    /// In seconds of travel. It is also what a frame may last, for each unit of speed, and still move the figure.
    static constexpr float k_ArrivedThreshold = 0.05f;

    ActionType type = ActionType::None;
    /// The seconds that a jump lasts; 0 is for ever.
    float duration = 0;
    /// In world units a second.
    float speed = 0;
    bool showMsg = true;

    bool isMoveType() const { return type == ActionType::Run || type == ActionType::Walk; }
    bool isDone() const { return m_Done; }

    void Init(Survivor& survivor);
    void DoAction();

    COMPONENT(SurvivorAction, Component, FIELDS(type, duration, speed, showMsg))

private:
    void Move();

    bool m_Done = false;
    float m_Elapsed = 0;
    Ref<Survivor> m_Survivor;
};
