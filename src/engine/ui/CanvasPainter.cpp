/*
 * Walks the objects of a canvas depth first and paints each widget before its children, so that
 * children lie on top. Changes to the draw list, such as fades, clips and masks, are held in
 * scopes that end with the subtree they belong to. What has no place in the list's state, whether
 * a control above is disabled and whether something clips, travels down by value. Canvases drawn
 * in place get a painter of their own on the same list, while drawables that sort alone are left
 * out.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace {
/// How far badges and glows may reach out of a list's item and still be drawn when the item has scrolled away.
constexpr float k_Overhang = 64;
}  // namespace

/// What an object brings to the picture.
struct CanvasPainter::Parts {
    Widget* widget = nullptr;
    const Control* control = nullptr;
    bool hasDrawables = false;
    /// Another group draws everything on and below the object.
    Drawable* group = nullptr;
};

void CanvasPainter::Paint() {
    // Painting starts at the canvas, so the opacity of widgets above it has to be brought in here.
    // A canvas drawn in place is entered through PaintObject instead, as the walk that reached it
    // has already applied those fades.
    for (const Widget* above = Widget::Of(m_Canvas.Object())->ParentWidget(); above; above = above->ParentWidget()) {
        if (above->opacity <= 0) return;
        m_List.Fade(above->opacity);
    }
    PaintObject(m_Canvas.Object(), {});
}

CanvasPainter::Parts CanvasPainter::Inspect(const SceneObject& object) const {
    Parts parts;
    for (const auto& component : object.Components()) {
        const TypeInfo& type = component->Type();
        if (type.IsA(Widget::StaticType())) {
            parts.widget = static_cast<Widget*>(component.get());
        } else if (type.IsA(Control::StaticType())) {
            parts.control = static_cast<const Control*>(component.get());
        } else if (type.IsA(DrawGroup::StaticType())) {
            // The painter's own canvas must not count as another group, or PaintObject would start
            // a new painter for the same object without end.
            if (component.get() != &m_Canvas) parts.group = static_cast<Drawable*>(component.get());
        } else if (type.IsA(Drawable::StaticType())) {
            parts.hasDrawables = true;
        }
    }
    return parts;
}

void CanvasPainter::PaintObject(const SceneObject& object, Inherited inherited) {
    const Parts parts = Inspect(object);
    if (parts.group) {
        if (!parts.group->IsRunning() || parts.group->sortAlone) return;
        const DrawList::Scope scope(m_List);
        // Any other group draws its whole subtree itself, so the walk stops here.
        if (!parts.group->Type().IsA(Canvas::StaticType())) return parts.group->Draw(m_List);
        // The same object is visited again, now by a painter whose own canvas is the group, so
        // this time its widget and children are painted.
        CanvasPainter(static_cast<const Canvas&>(*parts.group), m_List).PaintObject(object, inherited);
    } else if (!parts.widget) {
        PaintRest(object, parts, inherited);
    } else if (parts.widget->opacity > 0 && !(inherited.isClipped && IsOutOfSight(*parts.widget))) {
        PaintWidget(parts, inherited);
    }
}

// An empty rectangle says nothing about where the children are, so it never counts as out of
// sight. Others are widened on all sides: one from 0 to 100 is tested from -64 to 164.
bool CanvasPainter::IsOutOfSight(const Widget& widget) const {
    const Rect rect = widget.LaidOutRect();
    return !rect.IsEmpty() &&
           !m_List.IsVisible(widget.Object().WorldTransform(), {rect.min - k_Overhang, rect.max + k_Overhang});
}

void CanvasPainter::PaintWidget(const Parts& parts, Inherited inherited) {
    Widget& widget = *parts.widget;
    const SceneObject& object = widget.Object();
    const Image* image = widget.Type().IsA(Image::StaticType()) ? static_cast<const Image*>(&widget) : nullptr;
    const bool masks = image && image->mask && image->sprite;

    std::optional<DrawList::Scope> scope;
    // A scope is opened only if something below will change the list's state; a plain widget goes
    // without.
    if (widget.opacity < 1 || widget.clip || parts.control || masks) {
        scope.emplace(m_List);
        m_List.Fade(std::min(widget.opacity, 1.0f));
    }
    WidgetPaint paint{.isDisabled = inherited.isDisabled};
    // The control goes first because it may swap the face, set `isDisabled` and change the list
    // before the widget paints.
    if (parts.control) parts.control->PrepareFace(m_List, paint);
    // A widget that is not running leaves out its own picture, yet its children are still painted.
    if (widget.IsRunning()) widget.Paint(m_List, paint);

    if (parts.control) parts.control->PrepareChildren(m_List);
    // Clip and mask come after the widget's own picture, so they cut the drawables and children
    // that follow but not the picture itself.
    if (widget.clip) m_List.Clip(object.WorldTransform(), widget.LaidOutRect());
    if (masks) m_List.Mask(*image->sprite, object.WorldTransform(), widget.LaidOutRect());
    PaintRest(object, parts, {paint.isDisabled, inherited.isClipped || widget.clip});
}

void CanvasPainter::PaintRest(const SceneObject& object, const Parts& parts, Inherited inherited) {
    for (size_t index = 0; parts.hasDrawables && index < object.Components().size(); ++index) {
        auto* drawable = dynamic_cast<Drawable*>(object.Components()[index].get());
        // The canvas is a drawable too; drawing it from here would paint it inside itself.
        if (!drawable || drawable == &m_Canvas || !drawable->IsRunning() || drawable->sortAlone) continue;
        const DrawList::Scope scope(m_List);
        drawable->Draw(m_List);
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveInHierarchy()) PaintObject(*child, inherited);
    }
}
