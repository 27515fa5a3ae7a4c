/*
 * Registers debug entries that grant currency and goods, change mana and steer the battle. The
 * helpers only register; the work sits in callbacks that run when an entry is triggered and look
 * up `Save()` and the battle's singletons at that moment. A callback that changes saved values
 * calls the matching save function afterwards. Battle singletons are tested with `hasInstance()`
 * before they are used, so those entries do nothing while no battle exists.
 */
#include <memory>

#include "engine/core/OptionRegistry.h"
#include "game/app/debug/DebugOptions.h"
#include "game/battle/InGameManager.h"
#include "game/battle/buffs/BuffAutoClick.h"
#include "game/battle/buffs/BuffManager.h"
#include "game/battle/buffs/Mana.h"
#include "game/battle/monster/Monster.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

using namespace debug_entry;

namespace {
constexpr auto k_CheatReason = "cheat";
constexpr auto k_TestReason = "test";
constexpr int64_t k_CheatCoinBase = 1000;
constexpr int64_t k_CheatCash = 1000;
constexpr int64_t k_SmallSpend = 10;
constexpr int64_t k_LargeSpend = 1000;
// Above this the mana bar has no room for another pip.
constexpr int k_HighestMaxManaToRaise = 7;
constexpr int64_t k_CheatTimeShards = 100'000'000;
constexpr int64_t k_PopupTimeShards = 10;
constexpr int64_t k_CheatSurvivors = 10;
constexpr int64_t k_CheatPowder = 100'000;
constexpr int64_t k_CheatMoonstone = 1000;
constexpr float k_CheatAutoClickSeconds = 300;
constexpr double k_IdleMinutes = 3;

void AddCoin(OptionRegistry& registry) {
    AddAction(registry, "Coin", "IncreaseCoin", [] {
        const NumberSet thousand(static_cast<double>(k_CheatCoinBase));
        // Grows with what the player holds: with 500 coins the amount is (500 + 1000) * 1000 =
        // 1,500,000. The thousand added first keeps it from being zero for an empty purse, which
        // gets 1,000,000.
        Save().IncreaseCoin((Save().coin() + thousand) * thousand, false, k_CheatReason);
        Save().SaveCore();
    });
    // Dereferences the current options while registering, so they must exist before this function
    // is called.
    AddNumber(registry, "Coin", "coin", DebugOptions::Current()->coin);
    AddAction(registry, "Coin", "AddCoin", [] {
        // Reads the field at the press, so the amount is the one that the options hold then, not
        // the one at registration.
        Save().IncreaseCoin(NumberSet(static_cast<double>(DebugOptions::Current()->coin)), false, k_CheatReason);
        Save().SaveCore();
    });
}

void AddCurrencies(OptionRegistry& registry) {
    AddAction(registry, "Cheat", "DebugUpdateActionTime", [] {
        // Puts the city's last action three minutes into the past, so that whatever measures the
        // idle time from it finds three minutes at once. It needs a current city.
        Save().currentCity()->lastActionTime = DateTime::UtcNow().AddMinutes(-k_IdleMinutes);
        Save().SaveCities();
    });
    AddAction(registry, "Cheat", "IncreaseCash", [] {
        Save().IncreaseRodad(k_CheatCash, 0, false, k_TestReason);
        Save().SaveCore();
    });
    AddAction(registry, "Cheat", "DecreaseALLRodad", [] {
        Save().DecreaseALLRodad();
        Save().SaveCore();
    });
    // One entry each for 10 and 1000. The amount is captured by value because the loop variable is
    // gone when the entry is pressed.
    for (const auto& [name, amount] : {std::pair{"DecreaseCash", k_SmallSpend}, {"DecreaseCash_1000", k_LargeSpend}}) {
        AddAction(registry, "Cheat", name, [amount] {
            Save().DecreaseRodad(amount, false, k_TestReason);
            Save().SaveCore();
        });
    }
    AddAction(registry, "Cheat", "IncreaseExp", &DebugOptions::IncreaseExp);
}

void AddMana(OptionRegistry& registry) {
    AddAction(registry, "Cheat", "UseAllMana", [] {
        if (Mana::hasInstance()) Mana::Instance().UseMana(static_cast<int>(Save().curMana()));
    });
    AddAction(registry, "Cheat", "FillToMaxMana", [] {
        if (Mana::hasInstance()) Mana::Instance().FillToMax();
    });
    AddAction(registry, "Cheat", "IncreaseMaxMana", [] {
        // A maximum of 7 still passes this test and is raised; from 8 on the press changes
        // nothing.
        if (Save().maxMana() > k_HighestMaxManaToRaise) return;
        Save().IncreaseMaxMana();
        Save().SaveCore();
    });
}

void AddGoods(OptionRegistry& registry) {
    // Turns a plain function into an entry's callback that applies it and then saves the core. The
    // returned lambda holds its own copy of the pointer, so it outlives this function; what is
    // passed in must therefore capture nothing.
    const auto grant = [](void (*give)(SaveData&)) {
        return [give] {
            give(Save());
            Save().SaveCore();
        };
    };
    AddAction(registry, "Cheat", "IncreaseTimeShard",
              grant([](SaveData& save) { save.IncreaseTimeShard(k_CheatTimeShards); }));
    AddAction(registry, "Cheat", "IncreaseTimeShardWithPopup", [] {
        // The reward record and the balance both get the same 10 shards, and they are saved before
        // the battle is asked to show anything, so the grant holds without a battle too.
        Save().timeTravelRewardTimeShard += k_PopupTimeShards;
        Save().IncreaseTimeShard(k_PopupTimeShards);
        Save().SaveCore();
        if (InGameManager::hasInstance()) InGameManager::Instance().TestAfterTimeTravel();
    });
    AddAction(registry, "Cheat", "IncreaseSurvivor",
              grant([](SaveData& save) { save.IncreaseSurvivor(k_CheatSurvivors); }));
    AddAction(registry, "Cheat", "IncreasePowder", grant([](SaveData& save) { save.IncreasePowder(k_CheatPowder); }));
    AddAction(registry, "Cheat", "IncreaseMoonstone",
              grant([](SaveData& save) { save.IncreaseMoonstone(k_CheatMoonstone); }));
}

void AddBattle(OptionRegistry& registry) {
    AddAction(registry, "Cheat", "AutoClickStart", [] {
        // A second press while auto click is on adds no second buff.
        if (BuffAutoClick::enabled || !BuffManager::hasInstance()) return;
        BuffManager::Instance().AddBuff(std::make_unique<BuffAutoClick>(k_CheatAutoClickSeconds, false));
    });
    // Flips a static flag, so it needs no battle and writes nothing to the save.
    AddAction(registry, "Cheat", "ToggleAutoClick10Second",
              [] { InGameManager::debugAutoClick = !InGameManager::debugAutoClick; });
    AddAction(registry, "Cheat", "AutoClickIncreaseExp", [] {
        Save().daily().autoClick().IncreaseExp();
        Save().SaveCore();
    });
    AddAction(registry, "Cheat", "MonsterDie", [] {
        if (!Monster::hasInstance() || !Monster::Instance().isAlive()) return;
        // Deals exactly the health that is left, through the ordinary damage call. A monster that
        // is already dead is passed over above.
        Monster::Instance().TakeDamage(Monster::Instance().damageable->currentHealth(), false);
    });
    AddAction(registry, "Cheat", "GetOneArtifact", [] {
        for (const std::string& id : GameData::Instance().artifacts.keys()) {
            // Skips what is owned and takes the first artifact that is not, then returns. With all
            // of them owned the loop runs out and nothing is saved.
            if (Save().ContainsArtifact(id)) continue;
            Save().AddArtifact(id);
            Save().AddArtifactNewMark(id);
            Save().SaveArtifacts();
            Save().SaveArtifactNewMarks();
            return;
        }
    });
    AddAction(registry, "Cheat", "GetAllArtifact", [] {
        for (const std::string& id : GameData::Instance().artifacts.keys()) {
            // Unlike the single grant this sets no new marks, and it saves once after the loop
            // instead of once per artifact.
            if (!Save().ContainsArtifact(id)) Save().AddArtifact(id);
        }
        Save().SaveArtifacts();
    });
    AddAction(registry, "Cheat", "TorvanaxReady", [] {
        Save().SetIsTorvanaxReady(true);
        Save().SaveCities();
    });
}
}  // namespace

void DebugOptions::AddCheats(OptionRegistry& registry) {
    AddCoin(registry);
    AddCurrencies(registry);
    AddMana(registry);
    AddGoods(registry);
    AddBattle(registry);
}
