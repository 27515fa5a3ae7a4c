/*
 * Checks that MovieDungeonPopup::RefillTickets acts once per local calendar day, comparing the
 * time it is given with the last one kept in the save data. On a new day it sets the tickets to
 * the daily number and clears the buffs of the dungeon named in the call.
 */
#include "game/collections/dungeon/MovieDungeonPopup.h"
#include "game/state/SaveData.h"
#include "tests/support/RulesTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

using MovieDungeonTicketsTest = RulesTest;

namespace {
/// Network time answers in UTC; the day that counts is the device's.
DateTime Utc(int day, int localHour) {
    // Built from a local hour, so the day boundaries hold in whatever time zone the test runs.
    return DateTime(2025, 1, day, localHour, 0, 0, DateTimeKind::Local).ToUniversalTime();
}
}  // namespace

TEST_F(MovieDungeonTicketsTest, ADayRefillsTheTicketsOnceToTheDaysNumberAndClearsTheEnteredDungeonsBuffsOnly) {
    Tables().constants["TicketDayMax"] = 3;
    for (const char* id : {"Entered", "Other"}) {
        Save().AddDungeon(id);
        Save().AddDungeonBuff(id, "DamageByCard");
    }
    Save().ResetTicket();
    // One ticket is left of three, so adding instead of replacing would show as 4.
    Save().DecreaseTicket(2);
    Save().SetTicketReceiveTime(Utc(5, 10));

    // Only 23 hours have passed, yet the date has changed, and that is enough.
    MovieDungeonPopup::RefillTickets("Entered", Utc(6, 9));
    EXPECT_EQ(Save().ticket(), 3) << "the day's tickets replace yesterday's, not add to them";
    EXPECT_THAT(Save().GetDungeon("Entered")->buffIDList, IsEmpty());
    EXPECT_THAT(Save().GetDungeon("Other")->buffIDList, ElementsAre("DamageByCard"));

    Save().DecreaseTicket(3);
    MovieDungeonPopup::RefillTickets("Other", Utc(6, 20));
    EXPECT_EQ(Save().ticket(), 0) << "a second confirmation on the same day refills nothing";
    EXPECT_THAT(Save().GetDungeon("Other")->buffIDList, ElementsAre("DamageByCard"));

    // Five hours after the previous call, but past local midnight.
    MovieDungeonPopup::RefillTickets("Other", Utc(7, 1));
    EXPECT_EQ(Save().ticket(), 3);
    EXPECT_THAT(Save().GetDungeon("Other")->buffIDList, IsEmpty());
}
