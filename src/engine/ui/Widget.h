#pragma once

#include <limits>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

class DrawList;
struct Sprite;

/// What the widgets above decide about a widget's look.
struct WidgetPaint {
    /// Inside a control that is switched off.
    bool isDisabled = false;
    /// Replaces the picture of a control's own face.
    const Sprite* face = nullptr;
};

/// The rectangle of a piece of UI, and the base of everything that has one; an object has at most one.
///
/// Rectangles are worked out at the end of each frame, and only where something changed. The getters bring them up to
/// date first, so they are always right. Moving the object by hand (a tween, a drag) simply changes `At()`.
class Widget : public Component {
public:
    /// Fades the widget and everything below it.
    float opacity = 1;
    /// Catches the pointer, so that nothing behind it can be pressed. Controls always do.
    bool solid = false;
    /// Shows, and lets the player press, only what lies inside the rectangle.
    bool clip = false;
    /// While set, the widget and those below it still catch the pointer but nothing answers.
    bool swallowsInput = false;

    static Widget* Of(const SceneObject& object);
    /// The nearest widget above.
    Widget* ParentWidget() const;

    Vec2 Size();
    /// In the object's own coordinates, whose origin is the pivot.
    Rect LocalRect();
    /// The upright rectangle around it on the screen, in canvas units.
    Rect ScreenRect();
    Vec2 ScreenToLocal(Vec2 screenPoint);
    /// Moves the pivot to a point on the screen, whatever the space of its canvas.
    void SetScreenPosition(Vec2 screenPoint);

    /// The offset from the anchor, or from the place that a layout gave it.
    Vec2 At();
    void SetAt(Vec2 offset);
    /// Length::k_Auto makes a side follow the content again.
    void SetSize(Vec2 newSize);
    void SetWidth(float newWidth) { SetSize({newWidth, FixedSize().y}); }
    void SetHeight(float newHeight) { SetSize({FixedSize().x, newHeight}); }
    Anchor GetAnchor() const;
    void SetAnchor(Anchor newAnchor);
    /// As fractions of the rectangle. Unless it is set, it follows the anchor.
    Vec2 Pivot() const;
    void SetPivot(Vec2 newPivot);
    const Insets& Margin() const { return margin; }
    void SetMargin(const Insets& newMargin);

    /// Lays out the whole tree that this widget is in now, instead of at the end of the frame.
    void RebuildLayout();
    static void RebuildAll();

    // For layouts and canvases.

    /// The size asked for; Length::k_Auto on a side that follows the content.
    Vec2 FixedSize() const;
    float Grow() const { return grow; }
    /// A child with an anchor of its own floats over a layout instead of taking a place in it.
    bool IsAnchored() const { return anchor.has_value(); }
    float PreferredWidth();
    float PreferredHeight(float atWidth);
    /// Gives it this rectangle of its parent.
    void PlaceIn(const Rect& slot);
    /// The rectangle as last laid out.
    Rect LaidOutRect() const { return {-Pivot() * m_Size, (1.0f - Pivot()) * m_Size}; }
    virtual void Paint(DrawList& /*list*/, const WidgetPaint& /*paint*/) {}

    COMPONENT(Widget, Component,
              FIELDS(anchor, pivot, at, size, width, height, minWidth, maxWidth, minHeight, maxHeight, margin, grow,
                     opacity, solid, clip))

protected:
    /// Call after any change that can alter the content's size.
    void Invalidate();
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*atWidth*/) { return 0; }
    /// A widget with no anchor, size or content fills its parent.
    virtual bool HasContent() const { return false; }
    /// Places the children that take part in a layout.
    virtual void Arrange(const Rect& /*rect*/) {}
    virtual bool IsLayout() const { return false; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override { Invalidate(); }

private:
    static constexpr float k_Unlimited = std::numeric_limits<float>::max();

    Rect RootArea() const;
    void AnchorIn(const Rect& area);
    void AnchorChildren(const SceneObject& parent, const Rect& area);
    void Resize(Vec2 newSize);
    void MoveTo(Vec2 home, bool isInLayout);

    std::optional<Anchor> anchor;
    std::optional<Vec2> pivot;
    Vec2 at{0};
    Extent size;
    std::optional<Length> width, height;
    float minWidth = 0, maxWidth = k_Unlimited, minHeight = 0, maxHeight = k_Unlimited;
    Insets margin;
    float grow = 0;

    Vec2 m_Size{0};
    /// Where the last layout put the object, and under which parent: any difference is someone else's doing.
    Vec2 m_Placed{0};
    Ref<SceneObject> m_PlacedUnder;
    /// The parent it was lifted out of; until it returns, it keeps the size it had there.
    Ref<SceneObject> m_LiftedFrom;
    Vec2 m_AtBeforeLift{0};
    std::optional<float> m_PreferredWidth;
    /// The width last asked about, and the height for it.
    std::optional<Vec2> m_PreferredHeight;
    bool m_IsDirty = true;
    bool m_IsQueued = false;
    bool m_WasPlaced = false;
    bool m_IsSizedByParent = false;
};
