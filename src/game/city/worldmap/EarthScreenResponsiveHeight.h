#pragma once

#include "engine/scene/Component.h"

class Camera;
class Widget;

/// Keeps the globe clear of a panel that rises under it. Its own rectangle is the globe's part of the screen: its
/// bottom follows the top of whichever of the panels is shown, and the camera shows in it, smaller, all that it
/// showed on the whole screen, so that the globe stays whole above the panel and shrinks and grows back with it.
class EarthScreenResponsiveHeight : public Component {
public:
    /// The panels that may rise under the globe; the highest of those shown counts.
    std::vector<Ref<Widget>> targetTransform;
    /// Where the globe's part of the screen ends at the top while a panel is open, when the globe has the least room
    /// and must keep clear of the plates over it; the lowest of those shown counts.
    std::vector<Ref<Widget>> ceilingTransform;
    Ref<Camera> screenCamera;

    COMPONENT(EarthScreenResponsiveHeight, Component, FIELDS(targetTransform, screenCamera), OPTIONAL(ceilingTransform),
              NEEDS(Widget))

protected:
    void OnStarted() override;
    void OnLateFrame() override;

private:
    /// Where the highest shown panel's top stands above the bottom of this rectangle's parent; 0 with none shown.
    float PanelTop() const;
    /// How far below the top of this rectangle's parent the lowest shown ceiling ends; 0 with none shown.
    float CeilingDepth() const;
    void FrameCamera();

    /// The camera's view of the whole screen, as the scene set it.
    Vec2 m_CameraHome{0};
    float m_CameraHalfHeight = 0;
};
