#pragma once

class Finger;

/// Sends settlers to the Moon's mining areas and collects what their runs bring back, through the headquarters' Moon
/// view, whenever a run is over or settlers enough wait for an idle area.
class Colonist {
public:
    explicit Colonist(Finger& finger) : m_Finger(finger) {}

    /// One move towards the Moon view or within it; false when the colony has nothing to do.
    bool Move(double now);

private:
    static bool HasWork();
    bool Rest(double now);

    Finger& m_Finger;
    /// A colony that looked busy but offered nothing to tap is left alone for a while.
    double m_RestUntil = 0;
};
