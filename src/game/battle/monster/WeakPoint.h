#pragma once

#include "engine/scene/Component.h"

class Animator;
class Group;
struct SoundClip;

/// The target that shows once on a giant, some seconds into the fight. A tap on it takes a share of the full HP.
class WeakPoint : public Component {
public:
    enum class State { None, Started, Activated };

    /// The marker, on a canvas that lies in the world.
    Ref<SceneObject> targetObj;
    float delayMin = 4;
    float delayMax = 7;
    float duration = 3;
    Asset<SoundClip> effectClip;

    static bool valid();

    void StartWeakPoint();
    void Clear();
    void Pause(bool isPause);
    void OnTouchWeakPoint();
    void AnimEvent_DisappearComplete() { Clear(); }

    COMPONENT(WeakPoint, Component, FIELDS(targetObj, delayMin, delayMax, duration, effectClip),
              ACTIONS(OnTouchWeakPoint, AnimEvent_DisappearComplete))

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void Activate();
    void FollowAnchor();

    State m_State = State::None;
    Ref<Group> m_CanvasGroup;
    Ref<Animator> m_Animator;
    Ref<SceneObject> m_TargetTransform;
    float m_Elapsed = 0;
    float m_Delay = 0;
};
