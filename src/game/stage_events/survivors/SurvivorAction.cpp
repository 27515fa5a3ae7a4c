/*
 * Turns the figure towards the way-point in Init, which also hands over the survivor that DoAction
 * needs, then moves or times it each call until done.
 */
#include "game/stage_events/survivors/SurvivorAction.h"

#include "game/stage_events/survivors/Survivor.h"

DEFINE_COMPONENT(SurvivorAction)

void SurvivorAction::Init(Survivor& survivor) {
    m_Survivor = &survivor;
    m_Done = false;
    m_Elapsed = 0;
    survivor.Face(Position() - survivor.unit->Position());
    survivor.ShowMsg(showMsg);
}

void SurvivorAction::DoAction() {
    if (isMoveType()) {
        Move();
    } else if (type == ActionType::Jump && duration != 0) {
        m_Elapsed += Time::UnscaledDelta();
        m_Done = m_Elapsed > duration;
    }
}

void SurvivorAction::Move() {
    // At speed 2 the reach is 0.1: that near counts as arrived, and a frame over 0.1 s moves
    // nothing.
    const float reach = speed * k_ArrivedThreshold;
    if (Time::UnscaledDelta() > reach) return;
    SceneObject& figure = *m_Survivor->unit;
    m_Done = glm::distance(figure.Position(), Position()) <= reach;
    if (!m_Done) figure.SetPosition(MoveTowards(figure.Position(), Position(), speed * Time::UnscaledDelta()));
}
