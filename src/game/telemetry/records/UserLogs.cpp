/*
 * Turns the live state of the save and the device into the records for a new game, a sign-in and
 * the player's possessions. These records carry no values of their own: ToJson reads everything at
 * the moment it runs, so what the save holds at that point is what is reported. The sign-in record
 * is the one that also writes to the save.
 */
#include "game/telemetry/records/UserLogs.h"

#include "engine/core/Log.h"
#include "engine/os/Device.h"
#include "game/platform/Zib.h"
#include "game/state/SaveData.h"
#include "game/tables/records/KaijuCardData.h"
#include "game/telemetry/records/LogEntries.h"

namespace {

std::string LastLoginText() {
    const DateTime time = Save().lastLoginTime();
    // MinValue stands for no earlier login and goes out as the text "null", not as a date.
    return time == DateTime::MinValue() ? "null" : time.ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
}

std::vector<LogInvenItem> OwnedItems() {
    std::vector<LogInvenItem> items;
    for (const auto& [id, card] : Save().GetKaijuCards()) {
        // The save's card map can hold cards that are not owned, so they are filtered here; an
        // artifact counts by being in its map. An owned card of three stars at level 5 becomes
        // {id, 1, "3", "card", 5}.
        if (card->own()) items.push_back({id, 1, std::to_string(card->grade().star), "card", card->level});
    }
    for (const auto& [id, artifact] : Save().GetArtifacts())
        items.push_back({id, 1, "null", "artifact", artifact->level});
    return items;
}

std::vector<LogPetItem> OwnedHeroes() {
    std::vector<LogPetItem> heroes;
    for (const auto& [id, hero] : Save().GetHeros()) heroes.push_back({id, 1, hero->level, hero->cityID});
    return heroes;
}

}  // namespace

// The level is the constant 1 here, where the other records ask UserLevel().
JsonLine UserCreateLog::ToJson() const {
    return JsonLine()
        .Add("countrycode", Zib::Instance().GetCountryLetterCode())
        .Add("language", NameOf(Zib::Instance().GetLocale()))
        .Add("marketid", k_MarketID)
        .Add("ostype", k_OsType)
        .Add("osversion", Device::OperatingSystem())
        .Add("userlevel", 1);
}

void UserAccessConnectLog::SendLog() {
    Zib& zib = Zib::Instance();
    zib.SetVelqaAnalyticsUserExtraInfo("countryname", zib.GetCountryLetterCode());
    zib.SetVelqaAnalyticsUserExtraInfo("osname", Device::OperatingSystem());
    Send("User_AccessConnect");
    // Must stay after Send: ToJson reports the stored time as lastlogindate, and stamping first
    // would replace the previous login with this one. SaveGameInfo follows so that the new stamp
    // is part of what is saved.
    Save().SetLastLoginTime(DateTime::UtcNow());
    Save().SaveGameInfo();
}

JsonLine UserAccessConnectLog::ToJson() const {
    const SaveData& save = Save();
    const std::vector<LogTypeCount> cash = {{"rodad", save.rodad()}};
    const std::vector<LogTypeCount> money = {
        {"moonstone", save.moonstone()}, {"timeShard", save.timeShard()}, {"powder", save.powder()}};
    return JsonLine()
        .Add("casharray", cash)
        .Add("countrycode", Zib::Instance().GetCountryLetterCode())
        .Add("exp", save.exp())
        .Add("language", NameOf(Zib::Instance().GetLocale()))
        .Add("lastlogindate", LastLoginText())
        .Add("marketid", k_MarketID)
        .Add("moneyarray", money)
        .Add("coinnumber", save.coin().number)
        .Add("coinnotation", save.coin().notation)
        .Add("ostype", k_OsType)
        .Add("osversion", Device::OperatingSystem())
        .Add("userlevel", UserLevel())
        .Add("fieldid", FieldID())
        .Add("subfieldid", SubFieldID());
}

void InfoUserItemLog::SendLog() {
    Send("Info_UserItem");
    // Runs ToJson once more for the debug text, so both inventories are walked again.
    Log::Debug("[VQLOG] Info_UserItem: " + ToJson().text());
}

JsonLine InfoUserItemLog::ToJson() const {
    return JsonLine().Add("userlevel", UserLevel()).Add("invenarray", OwnedItems()).Add("petarray", OwnedHeroes());
}
