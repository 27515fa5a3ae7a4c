#pragma once

#include <optional>
#include <string>

class Finger;

/// Takes the free supply pack from the headquarters' shop whenever its wait is over, and never the ad that shortens the
/// wait; and, with Rodad, the day's card when it is one that the player lacks and the purse keeps a reserve after it,
/// and otherwise only the largest pack, once the purse holds its whole price beside what the next boosted trip through
/// time will cost. It declines the other offers that the shop puts forward, the limited ones among them, which ask for
/// money rather than premium currency.
class PackBuyer {
public:
    explicit PackBuyer(Finger& finger) : m_Finger(finger) {}

    /// One move towards a pack; false when none is due, or the shop cannot be reached now.
    bool Move(double now);
    /// The free pack, once its wait is over.
    static std::optional<std::string> FreePackReady();

private:
    /// The product to take now, if any.
    static std::optional<std::string> Wanted();
    /// The day's card, when it is worth its premium currency.
    static std::optional<std::string> TodaysCard();
    bool Rest(double now);

    Finger& m_Finger;
    /// A shop that is still locked, or a pack that is not offered after all, is left alone for a while.
    double m_RestUntil = 0;
};
