#pragma once

#include "engine/ui/Widget.h"

class Canvas;

/// Adds the widgets of one canvas to a draw list, with whatever else is drawn among them (rigs, particles).
class CanvasPainter {
public:
    CanvasPainter(const Canvas& canvas, DrawList& list) : m_Canvas(canvas), m_List(list) {}

    void Paint();

private:
    struct Parts;
    struct Inherited {
        bool isDisabled = false;
        bool isClipped = false;
    };

    Parts Inspect(const SceneObject& object) const;
    void PaintObject(const SceneObject& object, Inherited inherited);
    void PaintWidget(const Parts& parts, Inherited inherited);
    void PaintRest(const SceneObject& object, const Parts& parts, Inherited inherited);
    bool IsOutOfSight(const Widget& widget) const;

    const Canvas& m_Canvas;
    DrawList& m_List;
};
