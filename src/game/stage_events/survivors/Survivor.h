#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/stage_events/survivors/SurvivorAction.h"

class Animator;
class SpriteRenderer;
struct Gesture;

/// A figure that follows the way-points below it, calling for help, until a tap rescues it.
class Survivor : public Component {
public:
    /// What follows the last way-point: leaving, or the first one again.
    enum class Looping { ONCE, LOOP };

    Looping looping = Looping::LOOP;
    bool touchEnabled = true;
    /// Sets out by itself, with nobody to tell of a rescue.
    bool startOnAwake = false;
    /// The figure. The survivor is out while it shows.
    Ref<SceneObject> unit;
    Ref<SpriteRenderer> msgBoxSpriteRenderer, msgSpriteRenderer;
    /// What the bubble shows in turn, each for `msgPeriod` seconds.
    std::vector<SpritePtr> msgSprites;
    float msgPeriod = 5;

    bool isOut() const { return unit->IsActive(); }
    void Spawn(Handler<Vec2> rescueCallback);
    void ShowMsg(bool show);
    /// Turns the figure to go that way.
    void Face(Vec2 direction);
    /// Rescues it, with none of a tap's checks.
    void OnTouch();

    COMPONENT(Survivor, Component,
              FIELDS(looping, touchEnabled, startOnAwake, unit, msgBoxSpriteRenderer, msgSpriteRenderer, msgSprites,
                     msgPeriod))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void OnSimpleTab(const Gesture& gesture);
    void OnChangeDefeat(bool defeated);
    /// Moves on from an action that is done; null at the end of the route.
    SurvivorAction* CurrentAction();
    void StartAction(SurvivorAction& action);
    void ChangeState(SurvivorAction::ActionType state);
    void UpdateMsg();

    std::vector<Ref<SurvivorAction>> m_Actions;
    Ref<SpriteRenderer> m_Figure;
    Ref<Animator> m_Animator;
    float m_Elapsed = 0;
    size_t m_MsgSpriteIndex = 0;
    SurvivorAction::ActionType m_State = SurvivorAction::ActionType::None;
    Handler<Vec2> m_RescueCallback;
    size_t m_ActionIndex = 0;
};
