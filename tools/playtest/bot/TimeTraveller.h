#pragma once

class Finger;

/// Takes a trip through time once the run has stopped gaining ground and the trip pays for an artifact, and spends
/// the shards on artifacts, all through the headquarters' time machine.
class TimeTraveller {
public:
    explicit TimeTraveller(Finger& finger) : m_Finger(finger) {}

    /// Call it several times a second, with the bot's clock, once the battle is up.
    void Observe(double now);
    /// Answers the time machine's own popups, which the bot would otherwise decline.
    bool AnswerPopup();
    /// One move towards a trip or an artifact, when one is due; says whether it made one.
    bool Move(double now);
    int trips() const { return m_Trips; }

private:
    bool IsTripDue(double now) const;
    static bool WantsArtifact();

    Finger& m_Finger;
    int m_BestStages = 0;
    double m_BestSince = 0;
    bool m_IsLeaving = false;
    int m_Trips = 0;
};
