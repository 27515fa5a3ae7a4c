/*
 * Puts mails, balances, currency and achievement progress into the loaded save, and reads such
 * figures back. Each command changes the data first, then saves it or raises an event where the
 * code calls for that, and runs frames last so that the game can respond.
 */
#include "game/core/EventManager.h"
#include "game/shop/achievements/AchievementManager.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

void SendMail(Playthrough& play, Arguments& arguments) {
    const std::string type = arguments.TakeText("a reward type");
    const int value = arguments.TakeCount("an amount");
    const int count = arguments.Accept("times") ? arguments.TakeCount("a count") : 1;
    // Each turn adds a mail of its own: an amount of 5 with `times 3` leaves three mails of 5, not
    // one of 15.
    for (int sent = 0; sent < count; ++sent) LoadedSave().AddMail("OfferwallReward", type, value);
    play.RunFrames();
}

void SetBalance(Playthrough& play, Arguments& arguments) {
    LoadedSave().SetBalance(arguments.TakeCount("an amount"));
    LoadedSave().SaveWqzNet();
    // Raised after the new balance is set and saved, so listeners read the right one. Without a
    // hub there is nobody to tell, and the balance still holds.
    if (EventManager::hasInstance()) EventManager::Instance().onOfferwallBalance.Raise();
    play.RunFrames();
}

void SetRodad(Playthrough& play, Arguments& arguments) {
    const int amount = arguments.TakeCount("an amount");
    SaveData& save = LoadedSave();
    // Empties the wallet before filling it: 300 held and 50 asked for goes to 0 and then to 50.
    // Adding or taking just the difference would keep part of the old currency, and so its mix of
    // paid and bonus.
    save.DecreaseRodad(save.rodad(), false, "playtest");
    save.IncreaseRodad(amount, 0, false, "playtest");
    save.SaveCore();
    play.RunFrames();
}

void Count(Playthrough& play, Arguments& arguments) {
    const std::string id = arguments.TakeText("an achievement");
    AchievementManager::Increase(id, arguments.TakeCount("an amount"));
    play.RunFrames();
}

const Command k_Mail("mail", "TYPE AMOUNT [times N]", "Sends mails, as the offerwall does, without asking for room.",
                     &SendMail);
const Command k_Balance("balance", "AMOUNT", "Sets the saved offerwall balance.", &SetBalance);
const Command k_Rodad("rodad", "AMOUNT", "Sets the player's premium currency, all of it bonus.", &SetRodad);
const Command k_Count("achieve", "ID AMOUNT", "Adds to an achievement's counter, as the game's events do.", &Count);

const Value k_Mails("save.mails", [] { return LoadedSave().GetMailBox().size(); });
// The save's own count, read apart from the size of the box above so that a script can compare the
// two.
const Value k_MailCount("save.mailCount", [] { return LoadedSave().MailCnt(); });
const Value k_OfferwallBalance("save.balance", [] { return LoadedSave().balance(); });
const Value k_PendingLevels("save.pendingLevelRewards", [] { return LoadedSave().GetLevelRewards().size(); });
const Value k_MaxMana("save.maxMana", [] { return LoadedSave().maxMana(); });
// The name ends in a dot because the rest of what the script writes is the id:
// achievement.step.abc looks up "abc". An achievement without a record gives -1, which keeps it
// apart from one at step 0.
const Value k_AchievementStep("achievement.step.", [](const std::string& id) {
    const auto record = LoadedSave().GetAchievement(id);
    return record ? record->step : -1;
});
const Value k_AchievementValue("achievement.value.", [](const std::string& id) {
    const auto record = LoadedSave().GetAchievement(id);
    return record ? record->value : -1;
});

}  // namespace
