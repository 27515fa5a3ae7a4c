#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"

class Animator;
class Image;
class Text;

/// The countdown over a burning building. Holding it, or the building, makes it run faster, and only an end that is
/// reached while it is held puts the fire out. It raises one of its two events, once.
class FireEvent : public PointerHandler {
public:
    Ref<Text> msgText;
    Ref<Image> progressImage;
    Ref<Animator> animator;
    float maxTime = 5;
    float pressSpeedUpRate = 2;
    Event<> onMax;
    Event<> onCancel;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool CatchesPointer() const override { return !m_Ended; }
    void Cancel();
    void AnimEvent_Destroy() { Object().Destroy(); }

    COMPONENT(FireEvent, PointerHandler, FIELDS(msgText, progressImage, animator, maxTime, pressSpeedUpRate),
              ACTIONS(AnimEvent_Destroy))

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    void OnTouchStart(const Gesture& gesture);
    void OnTouchUp(const Gesture& gesture);
    void Press();
    void Lift();
    void OnMax();
    void EndPress();
    void OnChangeDefeat(bool value);

    float m_CurrentValue = 0;
    bool m_Pressed = false;
    bool m_Ended = false;
    /// The finger on the building itself, rather than on the prompt.
    std::optional<int> m_HoldingFinger;
};
