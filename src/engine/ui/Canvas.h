#pragma once

#include "engine/render/DrawGroup.h"
#include "engine/ui/Widget.h"

/// Draws the widgets below it in hierarchy order and lets the player press them. It covers the screen, unless it is a
/// `world` canvas, which stands in the scene with 100 of its units to a world unit.
///
/// A canvas inside another is drawn in place while its order is 0, and else by that order.
class Canvas : public DrawGroup {
public:
    bool world = false;
    /// While off, the pointer passes through its widgets. A canvas inside it has its own switch.
    bool takesInput = true;

    Canvas();

    void SetOrder(int newOrder);
    void SetTakesInput(bool takes) { takesInput = takes; }

    /// The nearest canvas on or above the object.
    static Canvas* Above(const SceneObject& object);
    /// Whether the object is active and no canvas that draws it is switched off.
    static bool IsDrawn(const SceneObject& object);
    /// From the coordinates of `SceneObject::Position` below this canvas to the screen.
    Affine ToScreen() const;

    /// The topmost widget of any canvas that catches the pointer at a point of the screen.
    static Widget* WidgetAt(Vec2 screenPoint);

    void Draw(DrawList& list) override;
    Space space() const override;

    COMPONENT(Canvas, DrawGroup, FIELDS(world, takesInput), ACTIONS(SetTakesInput), NEEDS(Widget))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Canvas* Outer() const;
    bool StandsAlone() const { return sortAlone || !Outer(); }

    /// Of two canvases with the same order, the later one is in front.
    int m_Birth;
};
