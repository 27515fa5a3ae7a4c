#include "game/city/worldmap/EarthScreenResponsiveHeight.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

DEFINE_COMPONENT(EarthScreenResponsiveHeight)

void EarthScreenResponsiveHeight::OnStarted() {
    m_CameraHome = screenCamera->Object().LocalPosition();
    m_CameraHalfHeight = screenCamera->halfHeight;
}

float EarthScreenResponsiveHeight::PanelTop() const {
    Widget* parent = Get<Widget>()->ParentWidget();
    const float bottom = parent ? parent->ScreenRect().min.y : 0;
    float top = 0;
    for (const Ref<Widget>& panel : targetTransform) {
        if (panel && Canvas::IsDrawn(panel->Object())) top = std::max(top, panel->ScreenRect().max.y - bottom);
    }
    return top;
}

float EarthScreenResponsiveHeight::CeilingDepth() const {
    Widget* parent = Get<Widget>()->ParentWidget();
    if (!parent) return 0;
    const float top = parent->ScreenRect().max.y;
    float depth = 0;
    for (const Ref<Widget>& ceiling : ceilingTransform) {
        if (ceiling && Canvas::IsDrawn(ceiling->Object())) depth = std::max(depth, top - ceiling->ScreenRect().min.y);
    }
    return depth;
}

void EarthScreenResponsiveHeight::OnLateFrame() {
    Widget& area = *Get<Widget>();
    const float bottom = PanelTop();
    // Without a panel the globe has the screen to itself, and the plates stand over its dark edge.
    const float top = bottom > 0 ? CeilingDepth() : 0;
    if (area.Margin().bottom != bottom || area.Margin().top != top) {
        Insets margin = area.Margin();
        margin.bottom = bottom;
        margin.top = top;
        area.SetMargin(margin);
    }
    FrameCamera();
}

void EarthScreenResponsiveHeight::FrameCamera() {
    // The whole screen's view, scaled down into the rectangle about its middle. Across, the rectangle keeps the
    // screen's width, so only its height can shrink the view.
    const Rect area = Get<Widget>()->ScreenRect();
    const float share = std::clamp(area.Size().y / View::height(), 0.1f, 1.0f);
    screenCamera->halfHeight = m_CameraHalfHeight / share;
    const float unitsPerScreenUnit = 2 * screenCamera->halfHeight / View::height();
    const Vec2 shift = area.Center() - View::size() / 2.0f;
    screenCamera->Object().SetLocalPosition(m_CameraHome - shift * unitsPerScreenUnit);
}
