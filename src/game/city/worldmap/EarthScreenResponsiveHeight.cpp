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

void EarthScreenResponsiveHeight::OnLateFrame() {
    Widget& area = *Get<Widget>();
    const float top = PanelTop();
    if (area.Margin().bottom != top) {
        Insets margin = area.Margin();
        margin.bottom = top;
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
