/*
 * Schedules the event stage and tells whether it is open. TryOpenNext asks for network time, and
 * its answer leads to Open, which draws a start on the device's calendar and stores it for both
 * clocks. The countdown uses the device time; the entry check uses the weekday of the time it is
 * given.
 */
#include "game/state/records/SpecialStageSave.h"

#include "engine/os/Random.h"
#include "game/core/ListUtils.h"
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "services/Services.h"
#include "services/time/NetworkTime.h"

int SpecialStageSave::openDurationHour() const {
    return GameData::ConstantInt(MetaData::k_ConstantID_SpecialStageOpenDurationHour);
}

bool SpecialStageSave::IsOpenedClient() const {
    return !clear && openTimeUtcClient <= DateTime::UtcNow() && GetRemainTimeClient() > TimeSpan();
}

TimeSpan SpecialStageSave::GetRemainTimeClient() const {
    // Negative once the window is over. Before it opens, the wait is included: two hours ahead of
    // a three-hour window gives five.
    return openTimeUtcClient.AddHours(openDurationHour()) - DateTime::UtcNow();
}

bool SpecialStageSave::IsOpenedServer(DateTime now) const {
    return !clear && Contains(GameData::Instance().etc.specialStageDaysOfWeek, now.ToLocalTime().dayOfWeek());
}

void SpecialStageSave::TryOpenNext() {
    if (!Save().IsFinishedTutorial(MetaData::k_TutorialID_Collection)) return;
    // A window that is still to come or still running is kept.
    if (!clear && GetRemainTimeClient() >= TimeSpan()) return;
    Services::Instance().networkTime->Fetch([](std::optional<NetworkTime::Time> time) {
        if (time) Save().specialStage().Open(DateTime::FromSystemTime(*time));
    });
}

void SpecialStageSave::Open(DateTime utcNowServer) {
    const int firstHour = GameData::ConstantInt(MetaData::k_ConstantID_SpecialStageOpenStart);
    const int lastHour = GameData::ConstantInt(MetaData::k_ConstantID_SpecialStageOpenEnd);
    // The end hour itself can be drawn: 18 and 20 allow starts from 18:00 to 20:59.
    const int hour = Random::Game().Range(firstHour, lastHour + 1);
    const int minute = Random::Game().Range(0, 60);
    const auto& days = GameData::Instance().etc.specialStageDaysOfWeek;
    const DateTime day = DateTime::Today().Next(days);
    DateTime start = day.AddHours(hour).AddMinutes(minute);
    // A start that has passed goes to the next listed day rather than to tomorrow: the entry takes only the listed
    // days, and would refuse the player while the globe shows the stage open.
    if (start < DateTime::Now()) start = day.AddDays(1).Next(days).AddHours(hour).AddMinutes(minute);

    openTimeUtcClient = start.ToUniversalTime();
    // Shifts the start by the difference between the clocks: a device five minutes slow gets a
    // server time five minutes later.
    openTimeUtcServer = openTimeUtcClient + (utcNowServer - DateTime::UtcNow());
    clear = false;
}
