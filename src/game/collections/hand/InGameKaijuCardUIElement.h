#pragma once

#include <memory>
#include <string>

#include "engine/ui/PointerHandler.h"

class Animator;
class CardUI;
class Image;
class InGameKaijuCardUI;
class Text;
class Widget;
struct KaijuCardSave;

/// One of the three large cards of the open hand. A press selects it, sliding across the hand selects the card under
/// the finger, a drag of a playable card more than 50 pixels up arms it, and letting an armed card go sends it flying
/// to where it is played.
class InGameKaijuCardUIElement : public PointerHandler {
public:
    Ref<SceneObject> usePositionTransform;
    /// The share of the remaining way that a played card flies each frame.
    float usePositionMoveSpeed = 0.3f;
    Ref<Text> cooltimeText;
    /// Lit while the card is armed.
    Ref<Image> backlight;
    Ref<Animator> animator;
    Ref<CardUI> cardUI;
    Ref<Text> titleText, descriptionText;
    /// Covers an empty slot.
    Ref<SceneObject> lidObject;
    /// The lid's invitation to fill the slot from the collection, which the dungeon's hand cannot open.
    Ref<SceneObject> lidNoteObject;
    Ref<SceneObject> cardObject;
    Ref<SceneObject> tutorialBackObject, tutorialFrontObject;
    Ref<Image> buffTargetImage1, buffTargetImage2;
    Ref<Widget> bodyLayoutGroup, buffTargetLayoutGaroup;
    /// Seconds between looks at the mana and the cool time.
    float updatePeriod = 1;
    /// The card's resting place in the hand.
    Vec2 defaultLocalPosition{0};

    void Init(const std::string& cardID, InGameKaijuCardUI& hand);
    void CheckActivate();
    void Activate();
    void Deactivate();
    void Select();
    void Deselect();
    void Drag(const PointerEvent& event);
    void UseCard();
    void MoveToUsePosition(Callback onArrival);
    /// Lets the card leave with the closing hand.
    void Close();
    /// Forgets a flight or an arming that a closed hand must not carry into its next opening.
    void StopMotion();

    bool isActive() const { return m_Active; }
    bool isArmed() const { return m_FollowingPointer; }
    bool isMovingToUsePosition() const { return m_MovingToUsePosition; }
    bool hasCard() const { return m_Card != nullptr; }
    const std::string& cardID() const { return m_CardID; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    bool TakesDrag(const PointerEvent& /*event*/) const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    /// A tap on an empty slot's lid leads to the collection.
    void OnClickLid();

    COMPONENT(InGameKaijuCardUIElement, PointerHandler, OPTIONAL(usePositionTransform, lidNoteObject),
              FIELDS(usePositionMoveSpeed, cooltimeText, backlight, animator, cardUI, titleText, descriptionText,
                     lidObject, cardObject, tutorialBackObject, tutorialFrontObject, buffTargetImage1, buffTargetImage2,
                     bodyLayoutGroup, buffTargetLayoutGaroup, updatePeriod, defaultLocalPosition),
              FIELDS(m_Selected, m_FollowingPointer, m_MovingToUsePosition, m_Active), ACTIONS(OnClickLid))

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    /// Pixels of the screen that a card must be lifted before it is armed.
    static constexpr float k_ArmHeight = 50;
    static constexpr float k_FollowSpeed = 0.4f;
    static constexpr float k_TiltPerUnit = 0.35f;
    static constexpr float k_TiltReach = 100;
    static constexpr float k_ArrivalDistanceSquared = 0.01f;
    static constexpr int k_TopSiblingIndex = 3;

    Routine CheckActivateCoro();
    void FlyToUsePosition();
    void FollowTarget();
    void UpdateHighlight();
    void Highlight();
    void Dehighlight();
    void SetTiltFrom(Vec2 remaining);
    /// Where the card rests, on the screen.
    Vec2 RestingScreenPosition();
    Vec2 PlacedScreenPosition() const;
    static InGameKaijuCardUIElement* ElementOf(const Ref<SceneObject>& object);

    InGameKaijuCardUI* m_UI = nullptr;
    std::string m_CardID;
    std::shared_ptr<KaijuCardSave> m_Card;
    bool m_Active = false;
    bool m_Selected = false;
    bool m_Highlight = false;
    bool m_FollowingTarget = false;
    Vec2 m_FollowTargetPosition{0};
    bool m_FollowingPointer = false;
    bool m_MovingToUsePosition = false;
    Callback m_MovingToUsePositionCallback;
};
