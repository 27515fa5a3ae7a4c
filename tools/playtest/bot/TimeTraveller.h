#pragma once

#include <optional>
#include <string>

class Finger;

/// Takes a trip through time once the run has stopped gaining ground and the trip pays for an artifact, boosted when
/// the premium currency kept for it is there, and spends the shards on artifacts and then on their levels, all through
/// the headquarters' time machine, a few levels of an artifact at a time.
class TimeTraveller {
public:
    explicit TimeTraveller(Finger& finger) : m_Finger(finger) {}

    /// Call it several times a second, with the bot's clock, once the battle is up.
    void Observe(double now);
    /// Answers the time machine's own popups, which the bot would otherwise decline.
    bool AnswerPopup();
    /// One move towards a trip, an artifact or a level of one, when one is due; says whether it made one.
    bool Move(double now);
    int trips() const { return m_Trips; }
    /// The premium currency put by for the next boosted trip, which no card pack may touch.
    static int64_t RodadKeptForTrip();
    /// The run stands at the last stage of the last city, where only a trip gains it anything more.
    static bool IsAtTheEnd();

private:
    bool IsTripDue(double now) const;
    bool IsEndWorthAnotherTrip() const;
    /// Adds the time that the stage in play has been fought beyond the pace of its waves.
    void NoteSlowness(double now, int stages);
    static bool WantsArtifact();
    /// The owned artifact whose next level costs least, when the shards held pay for it.
    static std::optional<std::string> WantsLevel();
    /// Whether to buy another level of the artifact on show: one of the next few levels that the shards would buy.
    static bool IsWorthLevelling(const std::string& artifactID);
    static bool CanBoost();
    bool LevelUp(const std::string& artifactID);

    Finger& m_Finger;
    int m_BestStages = 0;
    double m_BestSince = 0;
    double m_RunStart = 0;
    /// How long into the run it reached the very end, and how much of that it spent waiting on damage.
    std::optional<double> m_EndReachedAfter;
    double m_SlowSecondsToTheEnd = 0;
    /// The stages of all cities together when last observed, how long the battle has been fought at them, and the run's
    /// time so far beyond the pace of its waves.
    int m_Stages = 0;
    double m_StageSeconds = 0;
    double m_LastObserved = 0;
    double m_SlowSeconds = 0;
    bool m_IsLeaving = false;
    int m_Trips = 0;
};
