#pragma once

#include "engine/scene/Component.h"

class AlwaysOnEarth;
class Widget;

/// Keeps a button over its place on the globe. It fades as the place turns away, takes touches only while it can
/// be seen, and folds a city's plate away near the globe's edge. Where the plates of two close cities would overlap,
/// the northern one stands higher on a longer leader, so that both stay readable; plates that stand on either side of
/// their dots stay level. A plate that would run under the buttons along either side of the screen turns to the other
/// side of its dot.
class CityButtonOnEarth : public Component {
public:
    static constexpr float k_TransparentSpeed = 5.0f;
    /// Between two plates stacked to clear each other, in canvas units.
    static constexpr float k_PlateSpacing = 6.0f;

    Ref<AlwaysOnEarth> targetTransform;
    float showFactor = 0.6f;
    /// How far from each side of the screen a plate keeps, in canvas units; 0 lets it run to the edge.
    float edgeClearance = 0;

    COMPONENT(CityButtonOnEarth, Component, FIELDS(showFactor, edgeClearance), OPTIONAL(targetTransform))

protected:
    void OnLateFrame() override;

private:
    void FindPlate();
    bool ShowsPlate() const;
    /// How far this plate rises to clear the plates of the pins beside it.
    float LiftOverNeighbours() const;
    /// Screen pixels to one canvas unit, which differ once the window is larger or smaller than the canvas.
    float PixelsPerUnit() const;
    /// Where the plate's left edge is on the screen, on whichever side of the dot it stands.
    float PlateLeft() const;
    void Lift(float height);
    /// Turns the plate to the other side of its dot when it would pass the clearance on its own side and fits there.
    void KeepPlateClearOfEdges();

    Widget* m_Plate = nullptr;
    Widget* m_Leader = nullptr;
    Vec2 m_PlateAt{};
    float m_LeaderHeight = 0;
    float m_Lift = 0;
};
