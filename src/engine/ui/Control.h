#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/ui/PointerHandler.h"

/// The base of buttons, toggles and sliders: sinks while it is pressed and looks dead while it is switched off.
/// Its face is the Image (or Row, Column, Grid) on the same object.
class Control : public PointerHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    /// With a pressed face the children sink by `sink`; without one the whole control shrinks a little.
    SpritePtr pressedSprite;
    float sink = 4;
    /// Without a disabled face the whole control turns grey, unless `greys` is off.
    SpritePtr disabledSprite;
    bool greys = true;
    bool shrinks = true;
    /// Handed to the sound player on every press.
    std::string sound;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable);
    /// A dimmed control wears its disabled face, yet still answers a press: an offer that cannot be paid for yet,
    /// whose tap says what is short.
    bool IsDimmed() const { return dimmed; }
    void SetDimmed(bool isDimmed) { dimmed = isDimmed; }
    State GetState() const;
    /// The real time at which the control last came on screen.
    double shownAt() const { return m_ShownAt; }

    static void SetSoundPlayer(std::function<void(std::string_view sound)> player);

    /// Sets the list up for drawing the control's face, and then for drawing its children.
    virtual void PrepareFace(DrawList& list, WidgetPaint& paint) const;
    void PrepareChildren(DrawList& list) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    COMPONENT(Control, PointerHandler,
              FIELDS(interactable, dimmed, pressedSprite, sink, disabledSprite, greys, shrinks, sound),
              ACTIONS(SetInteractable))

protected:
    /// Also runs each time the control is enabled.
    virtual void OnStateChanged(State /*state*/) {}
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetPressed(bool isPressed);
    /// From 1 while pressed back to 0 just after, so that the briefest tap is seen.
    float Depression() const;

    bool interactable = true;
    bool dimmed = false;
    bool m_IsPressed = false;
    double m_ReleasedAt = -1;
    double m_ShownAt = -1;
};
