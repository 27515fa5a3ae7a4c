/*
 * Drives one large card of the open hand: what it shows, whether it can be played, and how it
 * moves. The pointer handlers set flags and a target position, and OnFrame turns these into
 * motion, one step per frame. Letting an armed card go leads through UseCard and MoveToUsePosition
 * to FlyToUsePosition, whose arrival callback hands the card's id to the hand. The cards share the
 * hand's selectedElement and isMovingToUsePosition, so Init must supply the hand before a press
 * has any effect.
 */
#include "game/collections/hand/InGameKaijuCardUIElement.h"

#include "engine/animation/Animator.h"
#include "engine/os/Random.h"
#include "engine/render/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/HapticManager.h"
#include "game/battle/buffs/Mana.h"
#include "game/collections/CardUI.h"
#include "game/collections/hand/InGameKaijuCardUI.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(InGameKaijuCardUIElement)

void InGameKaijuCardUIElement::OnClickLid() {
    if (m_UI) m_UI->OnClickEmptySlot();
}

void InGameKaijuCardUIElement::Init(const std::string& cardID, InGameKaijuCardUI& hand) {
    // Every slot knows its hand, an empty one too: each opening deselects through it.
    m_UI = &hand;
    GetWidget().SetAt(defaultLocalPosition);
    Object().SetTilt(Vec2(0));
    m_CardID = cardID;
    m_Card = cardID.empty() ? nullptr : Save().GetKaijuCard(cardID);
    if (m_Card && !m_Card->own()) m_Card = nullptr;
    lidObject->SetActive(!m_Card);
    if (lidNoteObject) lidNoteObject->SetActive(!Dungeon::isDungeon);
    cardObject->SetActive(m_Card != nullptr);
    // A card that the save knows but the player does not own ends up here as well. The id is
    // dropped with it, so cardID() and hasCard() agree that the slot is empty.
    if (!m_Card) {
        m_CardID.clear();
        return;
    }

    cardUI->Init(cardID, {}, false);
    titleText->SetText(m_Card->nameText());
    descriptionText->SetText(m_Card->skillText());
    const KaijuCardData& data = m_Card->data();
    CardUI::ShowBuffTarget(buffTargetImage1, data.applyTarget);
    CardUI::ShowBuffTarget(buffTargetImage2, data.applyTarget2);
    buffTargetLayoutGaroup->SetActive(!data.applyTarget.empty() || !data.applyTarget2.empty());
    buffTargetLayoutGaroup->RebuildLayout();
    bodyLayoutGroup->RebuildLayout();
}

void InGameKaijuCardUIElement::OnEnabled() {
    PointerHandler::OnEnabled();
    Deselect();
    StartRoutine(CheckActivateCoro());
    animator->SetBool(MetaData::k_Hash_Open, true);
    animator->SetFloat("Offset", Random::Decoration().Value());
    // Until the first card has been played: the lesson that leads here has ended by the time the hand opens.
    const bool guided = Save().IsFinishedTutorial(MetaData::k_TutorialID_Card) &&
                        !Save().IsFinishedTutorial(MetaData::k_TutorialID_UseCard);
    tutorialBackObject->SetActive(guided);
    tutorialFrontObject->SetActive(guided);
}

// Playability is polled, not pushed. With the default period of 1, mana gained just after a look
// lights the card up to a second later.
Routine InGameKaijuCardUIElement::CheckActivateCoro() {
    CheckActivate();
    // The face repaints itself as it is shown, after this card; the dimming must come after that.
    co_await EndOfFrame();
    while (true) {
        CheckActivate();
        co_await Seconds(updatePeriod);
    }
}

void InGameKaijuCardUIElement::CheckActivate() {
    if (!m_Card) {
        cooltimeText->SetText("");
        return;
    }
    // With a cost of 30, a mana of exactly 30 is enough once the cool time is 0; a mana of 29, or
    // a cool time of 3, dims the card.
    if (Mana::Instance().mana() >= m_Card->data().cost && m_Card->coolTime <= 0) {
        Activate();
    } else {
        Deactivate();
    }
    cooltimeText->SetText(m_Card->coolTime > 0 ? Format("{0:N0}", m_Card->coolTime) : "");
}

void InGameKaijuCardUIElement::Activate() {
    m_Active = true;
    cardUI->Activate();
}

void InGameKaijuCardUIElement::Deactivate() {
    m_Active = false;
    cardUI->Deactivate();
}

// Gives null both for no object and for an object that is not a card, so the pointer handlers can
// test in one step whether a press or a release belongs to the hand.
InGameKaijuCardUIElement* InGameKaijuCardUIElement::ElementOf(const Ref<SceneObject>& object) {
    if (!object) return nullptr;
    const Ref<InGameKaijuCardUIElement> element = object->Get<InGameKaijuCardUIElement>();
    return element ? element.Get() : nullptr;
}

// Input

void InGameKaijuCardUIElement::OnPointerDown(const PointerEvent& /*event*/) {
    if (!m_MovingToUsePosition) Select();
}

void InGameKaijuCardUIElement::Select() {
    // An empty slot cannot be selected, so sliding onto one leaves the hand's selectedElement
    // alone.
    if (!m_Card || !m_UI) return;
    Object().SetSiblingIndex(k_TopSiblingIndex);
    m_Selected = true;
    m_UI->SelectCard(*this);
    HapticManager::Haptic(&HapticConfig::cardSelect);
}

void InGameKaijuCardUIElement::OnPointerEnter(const PointerEvent& event) {
    // The press must have begun on a card. A pointer that merely hovers, or was pressed elsewhere,
    // selects nothing.
    if (m_MovingToUsePosition || m_FollowingPointer || !ElementOf(event.pressed)) return;
    Select();
}

void InGameKaijuCardUIElement::OnPointerExit(const PointerEvent& event) {
    // An armed card trails behind the finger, so the finger may leave it in the middle of a drag.
    // That must not drop it.
    if (m_MovingToUsePosition || m_FollowingPointer || !ElementOf(event.pressed)) return;
    Deselect();
}

void InGameKaijuCardUIElement::OnDrag(const PointerEvent& event) {
    if (m_MovingToUsePosition || !m_UI) return;
    // The finger may have slid onto another card: that one is lifted, not the one pressed first.
    InGameKaijuCardUIElement* target = m_FollowingPointer ? this : m_UI->selectedElement.Get();
    if (target) target->Drag(event);
}

void InGameKaijuCardUIElement::Drag(const PointerEvent& event) {
    if (!m_Active || m_MovingToUsePosition) return;
    const Vec2 rest = RestingScreenPosition();
    // The height is measured in pixels of the screen, as a finger feels it; the card moves in canvas units.
    const float lift = (event.position.y - rest.y) * View::pixelsPerUnit();
    // With 2 pixels per unit, a finger 30 units above the rest gives a lift of 60 and arms the
    // card; 25 units give exactly 50 and do not. Coming back down disarms it, and the target
    // becomes the resting place again, so the card glides home.
    m_FollowingPointer = lift > k_ArmHeight;
    backlight->SetEnabled(m_FollowingPointer);
    m_FollowTargetPosition = m_FollowingPointer ? defaultLocalPosition + (event.position - rest) : defaultLocalPosition;
    m_FollowingTarget = true;
}

void InGameKaijuCardUIElement::OnPointerUp(const PointerEvent& event) {
    if (m_MovingToUsePosition) return;
    if (m_FollowingPointer) return UseCard();
    InGameKaijuCardUIElement* over = ElementOf(event.over);
    // The release arrives at the card pressed first, even if the finger slid to a neighbour and
    // lifted that one. The neighbour's backlight tells that it is armed, since Drag sets the light
    // and m_FollowingPointer together.
    if (over && over->backlight->IsEnabled()) return over->UseCard();
    (over ? over : this)->Deselect();
}

Vec2 InGameKaijuCardUIElement::PlacedScreenPosition() const {
    // Without the lift and sway of its animation, which would otherwise move the goal along with the card.
    const SceneObject* parent = Object().Parent();
    return parent ? parent->WorldTransform().Point(Object().LocalPosition()) : Object().LocalPosition();
}

Vec2 InGameKaijuCardUIElement::RestingScreenPosition() {
    // Takes the card's present displacement back out. Placed at height 330 while it stands at 130
    // instead of 100, it rests at 300, so the lift is measured from the same spot however far the
    // card has moved.
    return PlacedScreenPosition() + (defaultLocalPosition - GetWidget().At());
}

// Playing

void InGameKaijuCardUIElement::UseCard() {
    // The card's own flag stops a second play of this card, and the hand's flag stops a play while
    // another card is flying.
    if (m_MovingToUsePosition || !m_Active || !m_UI || m_UI->isMovingToUsePosition) return;
    MoveToUsePosition({this, [this] {
                           Deselect();
                           m_UI->UseCard(m_CardID);
                       }});
}

void InGameKaijuCardUIElement::MoveToUsePosition(Callback onArrival) {
    m_MovingToUsePosition = true;
    m_UI->isMovingToUsePosition = true;
    m_MovingToUsePositionCallback = std::move(onArrival);
}

void InGameKaijuCardUIElement::Close() {
    if (animator->IsActiveInHierarchy()) animator->SetBool(MetaData::k_Hash_Open, false);
}

// The callback is dropped without being run, so a flight cut short never plays its card. The
// hand's isMovingToUsePosition is not touched here.
void InGameKaijuCardUIElement::StopMotion() {
    m_MovingToUsePosition = false;
    m_MovingToUsePositionCallback = {};
    Deselect();
}

// Motion

void InGameKaijuCardUIElement::OnFrame() {
    if (m_MovingToUsePosition) return FlyToUsePosition();
    if (m_FollowingTarget) FollowTarget();
    UpdateHighlight();
}

void InGameKaijuCardUIElement::FlyToUsePosition() {
    const Vec2 placed = PlacedScreenPosition();
    // Without a goal the remaining way is zero, so the card arrives in its first frame and is
    // played where it is. Otherwise a speed of 0.3 shortens a way of 100 to 70, then 49, counted
    // in frames and not in seconds.
    const Vec2 remaining = usePositionTransform ? usePositionTransform->Position() - placed : Vec2(0);
    SetPosition(placed + remaining * std::clamp(usePositionMoveSpeed, 0.0f, 1.0f));
    SetTiltFrom(remaining);
    if (glm::dot(remaining, remaining) >= k_ArrivalDistanceSquared) return;
    // Both flags fall and the callback leaves its member before it runs, so whatever it starts
    // finds the card idle.
    m_MovingToUsePosition = false;
    if (m_UI) m_UI->isMovingToUsePosition = false;
    const Callback arrival = std::exchange(m_MovingToUsePositionCallback, {});
    arrival();
}

void InGameKaijuCardUIElement::FollowTarget() {
    Widget& widget = GetWidget();
    const Vec2 remaining = m_FollowTargetPosition - widget.At();
    // Each step covers 0.4 of the way, 50 becoming 30 and then 18, which would never quite end.
    // Below a distance of 0.1 the card snaps to the target and following stops until the next
    // drag.
    if (glm::dot(remaining, remaining) < k_ArrivalDistanceSquared) {
        widget.SetAt(m_FollowTargetPosition);
        Object().SetTilt(Vec2(0));
        m_FollowingTarget = false;
        return;
    }
    widget.SetAt(widget.At() + remaining * k_FollowSpeed);
    SetTiltFrom(remaining);
}

// The way is capped at 100 on each axis, so the tilt stays within 35. A remaining way of (200,
// -40) gives a tilt of (-14, -35).
void InGameKaijuCardUIElement::SetTiltFrom(Vec2 remaining) {
    // A card leans into the way it still has to go, as if pulled by a corner.
    Object().SetTilt({k_TiltPerUnit * std::clamp(remaining.y, -k_TiltReach, k_TiltReach),
                      -k_TiltPerUnit * std::clamp(remaining.x, -k_TiltReach, k_TiltReach)});
}

// m_Highlight remembers what the animator was last told, so it is called only on a change. An
// armed card stays selected but loses its highlight while it follows the finger.
void InGameKaijuCardUIElement::UpdateHighlight() {
    const bool needHighlight = m_Selected && !m_FollowingPointer;
    if (needHighlight && !m_Highlight) Highlight();
    if (!needHighlight && m_Highlight) Dehighlight();
}

void InGameKaijuCardUIElement::Highlight() {
    m_Highlight = true;
    animator->SetBool(MetaData::k_Hash_Highlight, true);
    Object().SetSiblingIndex(k_TopSiblingIndex);
}

void InGameKaijuCardUIElement::Dehighlight() {
    m_Highlight = false;
    animator->SetBool(MetaData::k_Hash_Highlight, false);
}

void InGameKaijuCardUIElement::Deselect() {
    GetWidget().SetAt(defaultLocalPosition);
    Object().SetTilt(Vec2(0));
    m_Selected = false;
    m_FollowingPointer = false;
    m_FollowingTarget = false;
    m_FollowTargetPosition = defaultLocalPosition;
    backlight->SetEnabled(false);
    // Only the card that is still the selected one clears the selection. If the finger's entry
    // into a neighbour is reported before its exit from this card, the neighbour stays selected.
    if (m_UI && m_UI->selectedElement.Get() == this) m_UI->DeselectCard();
}
