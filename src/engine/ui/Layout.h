#pragma once

#include "engine/ui/Image.h"

/// The base of Row, Column and Grid: places its shown children one after another, over an optional background sprite.
/// A side with no size of its own fits the content.
class Layout : public Image {
public:
    /// Along the direction of the layout, Spread shares the spare room between the children; across it, Stretch gives
    /// all the room to children without a size.
    enum class Align { Left, Center, Right, Top, Middle, Bottom, Stretch, Spread };

    float Gap() const { return gap.x; }
    void SetGap(float newGap);
    const Insets& Padding() const { return padding; }
    void SetPadding(const Insets& newPadding);

    COMPONENT(Layout, Image, FIELDS(gap, padding, align, valign))

protected:
    bool HasContent() const override { return true; }
    bool IsLayout() const override { return true; }

    /// Visits the children that take a place, in order.
    template <class Visitor>
    void ForEachItem(Visitor&& visit) const {
        for (const SceneObject* child : Object().Children()) {
            Widget* item = child->IsActive() ? Widget::Of(*child) : nullptr;
            if (item && !item->IsAnchored()) visit(*item);
        }
    }

    int ItemCount() const;
    /// How much of the spare room goes before the content, counted from the left or from the top.
    static float LeadingShare(Align alignment);

    Vec2 gap{0};
    Insets padding;
    Align align = Align::Center;
    Align valign = Align::Middle;
};
