/*
 * Turns pointer events into a pressed state and prepares the draw list to show it. Events go
 * through SetPressed, which notes the time of release and reports changes of state; Depression
 * derives the look from that time whenever the control is drawn, so no update per frame is needed.
 * The painter calls PrepareFace before the face is drawn and PrepareChildren after it. One sound
 * player is shared by all controls.
 */
#include "engine/ui/Control.h"

#include "engine/render/DrawList.h"

DEFINE_COMPONENT(Control)

namespace {
constexpr double k_RiseSeconds = 0.12;
/// How much narrower a pressed control without a pressed face gets, at most in units and at most as a share.
constexpr float k_ShrinkUnits = 12;
constexpr float k_ShrinkShare = 0.1f;
constexpr float k_GreyOpacity = 0.55f;

std::function<void(std::string_view)>& SoundPlayer() {
    static std::function<void(std::string_view)> player;
    return player;
}
}  // namespace

void Control::SetSoundPlayer(std::function<void(std::string_view)> player) {
    SoundPlayer() = std::move(player);
}

void Control::SetInteractable(bool isInteractable) {
    // Reports a real change only, and only while running; OnEnabled reports the state on the next
    // showing.
    if (std::exchange(interactable, isInteractable) != isInteractable && IsRunning()) OnStateChanged(GetState());
}

Control::State Control::GetState() const {
    if (!interactable) return State::Disabled;
    return m_IsPressed ? State::Pressed : State::Normal;
}

void Control::SetPressed(bool isPressed) {
    if (std::exchange(m_IsPressed, isPressed) == isPressed) return;
    if (!isPressed) m_ReleasedAt = Time::UnscaledNow();
    // While switched off the state stays Disabled whatever the finger does, so there is nothing to
    // report.
    if (interactable) OnStateChanged(GetState());
}

// Falls evenly after release: 0.03 of the 0.12 seconds later it is 0.75. The initial release time
// of -1 lies far enough back to give 0.
float Control::Depression() const {
    if (m_IsPressed && interactable) return 1;
    return 1 - Clamp01(static_cast<float>((Time::UnscaledNow() - m_ReleasedAt) / k_RiseSeconds));
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    if (!interactable) return;
    SetPressed(true);
    if (SoundPlayer()) SoundPlayer()(sound);
}

// Does not ask for `interactable`, so a control switched off during a press still lets go.
void Control::OnPointerUp(const PointerEvent& /*event*/) {
    SetPressed(false);
}

void Control::OnPointerEnter(const PointerEvent& event) {
    // Sinks again when the pointer comes back, but only if the press began on this very object.
    if (interactable && event.pressed.Get() == &Object()) SetPressed(true);
}

void Control::OnPointerExit(const PointerEvent& event) {
    if (event.pressed.Get() == &Object()) SetPressed(false);
}

void Control::OnEnabled() {
    m_ShownAt = Time::UnscaledNow();
    OnStateChanged(GetState());
}

void Control::OnDisabled() {
    // Set directly rather than through SetPressed, so no state change is reported, and the release
    // time of -1 keeps the control from rising when it is shown again.
    m_IsPressed = false;
    m_ReleasedAt = -1;
}

void Control::PrepareFace(DrawList& list, WidgetPaint& paint) const {
    const float depression = Depression();
    if (!interactable || dimmed) {
        paint.isDisabled = true;
        // Without a disabled sprite this is null, and an Image then keeps its own sprite.
        paint.face = disabledSprite.get();
        if (!disabledSprite && greys) {
            list.ApplyLook(Look::Grey());
            list.Fade(k_GreyOpacity);
        }
    }
    if (!interactable) return;
    if (pressedSprite && !dimmed) {
        // After a release the pressed face stays until the depression has fallen to half, about
        // 0.06 seconds.
        if (depression > 0.5f) paint.face = pressedSprite.get();
    } else if (shrinks && depression > 0) {
        const Rect rect = GetWidget().LaidOutRect();
        // The longer side decides: a 200 by 50 control has a share of 12 / 200 = 0.06 and gets 12
        // units narrower, while a 50 by 50 one is held to 0.1 and loses 5.
        const float share = std::min(k_ShrinkShare, k_ShrinkUnits / std::max({rect.Size().x, rect.Size().y, 1.0f}));
        const float scale = 1 - share * depression;
        const Vec2 middle = Object().WorldTransform().Point(rect.Center());
        // Moving the origin by middle * (1 - scale) keeps the middle where it is, so the control
        // shrinks around its centre.
        list.SetToScreen(list.toScreen() * Affine{{scale, 0}, {0, scale}, middle * (1 - scale)});
    }
}

void Control::PrepareChildren(DrawList& list) const {
    // The disabled face is drawn sunk, so the children sink with it; a dimmed control shrinks under the finger.
    const bool isSunk =
        interactable && !dimmed ? pressedSprite && Depression() > 0.5f : pressedSprite && disabledSprite;
    if (!isSunk) return;
    // Being a direction, the shift follows the object's rotation and scale but not its position.
    list.SetToScreen(list.toScreen() * Affine{.origin = Object().WorldTransform().Direction({0, -sink})});
}
