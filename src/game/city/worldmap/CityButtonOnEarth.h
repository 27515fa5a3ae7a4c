#pragma once

#include "engine/scene/Component.h"

class AlwaysOnEarth;
class Widget;

/// Keeps a button over its place on the globe. It fades as the place turns away, takes touches only while it can
/// be seen, and folds a city's plate away near the globe's edge. Where the plates of two close cities would overlap,
/// the northern one stands higher on a longer leader, so that both stay readable; plates that stand on either side of
/// their dots stay level. A plate that would run under the buttons along either side of the screen turns to the other
/// side of its dot, and one that would rise under the bar along the top hangs below its dot instead.
class CityButtonOnEarth : public Component {
public:
    static constexpr float k_TransparentSpeed = 5.0f;
    /// Between two plates stacked to clear each other, in canvas units.
    static constexpr float k_PlateSpacing = 6.0f;

    Ref<AlwaysOnEarth> targetTransform;
    float showFactor = 0.6f;
    /// How far from each side of the screen a plate keeps, in canvas units; 0 lets it run to the edge.
    float edgeClearance = 0;
    /// How far from the top of the screen a plate keeps, in canvas units; 0 lets it rise to the edge.
    float topClearance = 0;

    COMPONENT(CityButtonOnEarth, Component, FIELDS(showFactor, edgeClearance, topClearance), OPTIONAL(targetTransform))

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
    /// Whether the two plates stand clear of each other side by side, as two close cities' may, whatever their heights.
    bool IsBeside(const CityButtonOnEarth& other) const;
    /// Stands the plate over its dot, or hangs it below when standing would take it under the top bar or into a
    /// plate that hangs from a pin further north.
    void PlacePlate();
    /// Whether the plate, standing `lift` over its place, would cover a plate that hangs from another pin.
    bool StandsIntoHangingPlate(float lift) const;
    /// How far a hanging plate goes down to clear the hanging plates of the pins north of it.
    float DropUnderNeighbours() const;
    void Stand(float lift);
    void Hang(float drop);
    /// Turns the plate to the other side of its dot when it would pass the clearance on its own side and fits there.
    void KeepPlateClearOfEdges();

    Widget* m_Plate = nullptr;
    Widget* m_Leader = nullptr;
    Vec2 m_PlateAt{};
    Vec2 m_LeaderAt{};
    float m_LeaderHeight = 0;
    /// How far the plate has moved from its place to clear its neighbours: up while it stands, down while it hangs.
    float m_Lift = 0;
    bool m_Hangs = false;
};
