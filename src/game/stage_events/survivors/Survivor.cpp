/*
 * Walks a figure through the SurvivorAction children of its object, one after another, until they
 * run out or a tap or a defeat hides it. Spawn starts the first action; OnFrame then asks
 * CurrentAction for the one to run, which also moves on when one is done. Taps and defeats arrive
 * as events while the component is enabled.
 */
#include "game/stage_events/survivors/Survivor.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(Survivor)

using ActionType = SurvivorAction::ActionType;

void Survivor::OnCreated() {
    m_Actions = Object().GetAllInChildren<SurvivorAction>();
    m_Figure = unit->Get<SpriteRenderer>();
    m_Animator = unit->Get<Animator>();
    // Starting with a full period makes the first UpdateMsg with a positive time step change the
    // picture at once.
    m_Elapsed = msgPeriod;
    // Comes last because Spawn needs the actions and the animator found above.
    if (startOnAwake) Spawn({});
}

void Survivor::OnEnabled() {
    Input::On().onTap.Add(this, &Survivor::OnSimpleTab);
    Events().onChangeDefeat.Add(this, &Survivor::OnChangeDefeat);
}

void Survivor::OnDisabled() {
    Input::On().onTap.Remove(this, &Survivor::OnSimpleTab);
    Events().onChangeDefeat.Remove(this, &Survivor::OnChangeDefeat);
}

void Survivor::Spawn(Handler<Vec2> rescueCallback) {
    m_RescueCallback = std::move(rescueCallback);
    m_ActionIndex = 0;
    // Hiding the figure rewound its animator, so the first action's trigger is needed even if it was the last one set.
    m_State = ActionType::None;
    unit->SetActive(true);
    if (m_Actions.empty()) return;
    unit->SetPosition(m_Actions.front()->Position());
    StartAction(*m_Actions.front());
}

void Survivor::OnFrame() {
    if (!isOut()) return;
    SurvivorAction* action = CurrentAction();
    // No action left means that the walk is over, so the figure leaves without the rescue
    // callback.
    if (!action) {
        unit->SetActive(false);
        return;
    }
    action->DoAction();
    UpdateMsg();
}

SurvivorAction* Survivor::CurrentAction() {
    if (m_ActionIndex >= m_Actions.size()) return nullptr;
    if (m_Actions[m_ActionIndex]->isDone()) {
        // After the last of three actions the index becomes 3. With ONCE it stays there, and the
        // check above ends later calls; otherwise it returns to 0.
        if (++m_ActionIndex == m_Actions.size()) {
            if (looping == Looping::ONCE) return nullptr;
            m_ActionIndex = 0;
        }
        StartAction(*m_Actions[m_ActionIndex]);
    }
    return m_Actions[m_ActionIndex].Get();
}

void Survivor::StartAction(SurvivorAction& action) {
    ChangeState(action.type);
    action.Init(*this);
}

void Survivor::ChangeState(ActionType state) {
    // Triggers only on a change, so two actions of the same type in a row keep the animation
    // running without a restart.
    if (std::exchange(m_State, state) != state && state != ActionType::None) m_Animator->SetTrigger(EnumName(state));
}

// The pictures head up to the right and down to the left.
void Survivor::Face(Vec2 direction) {
    // The product is negative when just one axis is: (-1, 1) and (1, -1) are mirrored, while (1,
    // 1) and (-1, -1) are not.
    m_Figure->flipX = direction.x * direction.y < 0;
    m_Animator->SetFloat(MetaData::k_Hash_DirectionY, direction.y);
}

void Survivor::ShowMsg(bool show) {
    msgBoxSpriteRenderer->SetActive(show);
}

void Survivor::UpdateMsg() {
    m_Elapsed += Time::Delta();
    // The check for an empty list also keeps the modulo below from dividing by zero.
    if (m_Elapsed <= msgPeriod || msgSprites.empty()) return;
    m_Elapsed = 0;
    m_MsgSpriteIndex = (m_MsgSpriteIndex + 1) % msgSprites.size();
    msgSpriteRenderer->sprite = msgSprites[m_MsgSpriteIndex];
}

void Survivor::OnSimpleTab(const Gesture& gesture) {
    if (touchEnabled && isOut() && gesture.picked.Get() == unit.Get()) OnTouch();
}

void Survivor::OnTouch() {
    // Hidden before the callback, so that a callback that calls Spawn again does not have its new
    // figure hidden.
    unit->SetActive(false);
    m_RescueCallback(unit->Position());
}

void Survivor::OnChangeDefeat(bool defeated) {
    if (defeated) unit->SetActive(false);
}
