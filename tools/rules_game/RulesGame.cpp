/*
 * Drives the game's saved state through minutes of fights, purchases and draws. Play repeats
 * PlayStep, which runs Fight six times, then Spend, then Draw on every tenth minute, and saves
 * before the frame ends. Coins from Fight pay for what Spend buys, and UpdateDPS after Spend and
 * Draw carries new levels, cards and heroes into later fights. The save, clock, random generator
 * and world are reached through global calls, so two RulesGame objects alive at once would disturb
 * each other.
 */
#include "tools/rules_game/RulesGame.h"

#include "engine/assets/ShippedContent.h"
#include "engine/os/Clock.h"
#include "engine/os/Random.h"
#include "engine/scene/World.h"
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tables/StageRules.h"
#include "services/Services.h"
#include "tests/support/ShippedSheets.h"

using namespace std::chrono_literals;

namespace {

// Ten seconds times six fights must stay 60, or a step of PlayStep is no longer one game minute.
constexpr double k_SecondsPerFight = 10;
constexpr int k_FightsPerMinute = 6;
constexpr int k_PurchasesPerMinute = 3;
constexpr int k_MinutesPerDraw = 10;
constexpr int64_t k_RodadPerDraw = 40;
constexpr int64_t k_MoonstonePerDraw = 150;
constexpr std::string_view k_Reason = "rules_game";
/// Each tap sends one trooper of the main building into the fight.
constexpr int k_TapsPerSecond = 4;

// The save holds the health before the city's multiplier. Storing this result back would apply the
// multiplier again on the next call.
NumberSet FullHealth() {
    return Save().monsterHP() * Save().currentCity()->data().monsterHPMultiply;
}

// Levels are not filtered, so a site that does not stand yet can be drawn and upgraded too.
std::vector<std::string> OwnedBuildings() {
    std::vector<std::string> owned;
    for (const auto& [id, building] : Save().currentCity()->buildings) owned.push_back(id);
    return owned;
}

// The pick depends on the table's iteration order as well as on the seed. An empty table gives an
// empty string and uses up no random number.
template <class Table>
std::string AnyID(const Table& table) {
    std::vector<std::string> ids;
    for (const auto& [id, row] : table) ids.push_back(id);
    return ids.empty() ? std::string() : Random::Game().Pick(ids);
}

// A number of 1.5 with notation 2 prints as 0x1.8p+0e2.
std::string Hex(NumberSet value) {
    return fmt::format("{:a}e{}", value.number, value.notation);
}

}  // namespace

RulesGame::RulesGame(std::uint64_t seed, const std::filesystem::path& dataFolder) {
    // A fixed noon in Seoul, so that daily resets fall at the same minutes of every run.
    Clock::UseFake(std::chrono::sys_days(2024y / 5 / 15) + 3h, 9h);
    // Clock and seed are set before the services and the save exist, so nothing built below starts
    // from real time or an unseeded draw.
    Random::SeedAll(seed);
    World::Reset();
    m_Services = std::make_unique<Services>(Settings{}, dataFolder, ShippedContent::Folder());
    LoadShippedTables();
    Save().Init();
    Save().LoadPrevOrSaveFirst();
    // As the first lesson does: the main building comes for nothing.
    Save().AddBuilding(MetaData::k_BuildingID_Main, 0, 0)->cost = {};
    Save().UpgradeBuilding(MetaData::k_BuildingID_Main, 1);
    Save().currentCity()->UpdateDPS();
}

// The save goes while the services still exist, in the same order as in Restart.
RulesGame::~RulesGame() {
    World::Reset();
    SaveData::DestroyInstance();
    m_Services.reset();
    Clock::UseReal();
}

void RulesGame::Play(int minutes) {
    // Counted from the minutes already played: at minute 20, Play(5) restarts at minute 22, after
    // two steps. Play(1) restarts before its only step, and Play(0) just saves.
    const int restartAt = m_Minute + minutes / 2;
    for (int minute = 0; minute < minutes; ++minute) {
        if (m_Minute == restartAt) Restart();
        PlayStep();
    }
    Save().SaveAll();
    World::RunFrame(0);
}

void RulesGame::PlayStep() {
    for (int fight = 0; fight < k_FightsPerMinute; ++fight) {
        Fight(k_SecondsPerFight);
        Clock::AdvanceFake(std::chrono::duration<double>(k_SecondsPerFight));
    }
    Spend();
    // Incremented before the test, so the first draw comes at the end of minute 10, not at the
    // start.
    if (++m_Minute % k_MinutesPerDraw == 0) Draw();
    Save().SaveCore();
    Save().SaveCities();
    // The frame's end commits what the minute saved.
    World::RunFrame(k_SecondsPerFight * k_FightsPerMinute);
}

/// As the battle pays: a share of every hit, and more for the kill.
void RulesGame::Fight(double seconds) {
    if (m_MonsterHealthLeft <= NumberSet()) m_MonsterHealthLeft = FullHealth();
    Save().tapDps = Save().GetBuilding(MetaData::k_BuildingID_Main)->damage() * NumberSet(k_TapsPerSecond);
    const NumberSet damage = Save().currentCityTotalDps() * NumberSet(seconds);
    // Damage beyond the monster's health is lost, so a fight makes one kill at most: 300 damage
    // against 100 left deals 100, and the next monster starts whole.
    const NumberSet dealt = damage < m_MonsterHealthLeft ? damage : m_MonsterHealthLeft;
    Save().IncreaseCoin(CoinsForDamage(dealt, MetaData::k_ConstantID_CoinEarnRateNormal), true, k_Reason);
    m_MonsterHealthLeft -= dealt;
    if (m_MonsterHealthLeft > NumberSet()) return;
    // Paid before ClearStage changes the monster's health, so the bonus is measured on the monster
    // just beaten.
    Save().IncreaseCoin(CoinsForDamage(FullHealth(), MetaData::k_ConstantID_CoinEarnRateKill), true, k_Reason);
    ClearStage();
}

void RulesGame::ClearStage() {
    ++m_Kills;
    Save().IncreaseStage();
    // Comes after IncreaseStage, so the new stage and the old health go into the calculation.
    Save().SetMonsterHP(CalculateHP(Save().currentCity()->data(), Save().stage(), Save().monsterHP()));
    Save().IncreaseExp(Save().stage());
    // Zero makes the next Fight fill in the new monster's full health.
    m_MonsterHealthLeft = NumberSet();
}

/// Opens the next building site once every building stands, then buys boosts and levels of buildings drawn at random.
void RulesGame::Spend() {
    const auto city = Save().currentCity();
    const auto& order = city->data().buildingOrderList;
    const bool allStand =
        std::ranges::all_of(city->buildings, [](const auto& entry) { return entry.second->level > 0; });
    // The count of buildings doubles as the index of the next one: with three owned, order[3]
    // opens. This holds only while buildings are added in list order.
    if (allStand && city->buildings.size() < order.size()) Save().AddBuilding(order[city->buildings.size()], 0, 0);

    const std::vector<std::string> owned = OwnedBuildings();
    for (int purchase = 0; purchase < k_PurchasesPerMinute && !owned.empty(); ++purchase) {
        // Drawn anew each time, so one building can come up twice in a minute.
        const std::string& id = Random::Game().Pick(owned);
        const auto building = Save().GetBuilding(id);
        if (building->isBoostReady()) {
            const NumberSet price =
                GameData::Instance().GetNextBoostCost(building->buildingIndex, *building->nextBoost());
            // A boost that is too dear still uses up the purchase, and the building gets no level
            // instead.
            if (price <= Save().coin()) Save().BoostBuilding(id, false);
        } else {
            Save().UpgradeBuilding(id, Random::Game().Range(0, 3) == 0 ? 10 : 1);
        }
    }
    city->UpdateDPS();
}

/// The gifts of a while: a card for a random slot of the deck, premium currency towards a hero, and moonstone for
/// the heroes' levels.
void RulesGame::Draw() {
    const GameData& tables = GameData::Instance();
    const auto city = Save().currentCity();
    const std::string cardID = AnyID(tables.kaijuCards);
    Save().AddKaijuCard(cardID, k_Reason);
    const int slot = Random::Game().Range(0, 3);
    // The link is kept on both sides, the slot naming the card and the card naming its city and
    // slot, so the two calls belong together.
    city->SetCard(slot, cardID);
    Save().GetKaijuCard(cardID)->SetCity(city->cityID, slot);

    Save().IncreaseRodad(k_RodadPerDraw, 0, true, k_Reason);
    if (Save().rodad() >= Save().GetHeroLotsCost()) {
        const std::string heroID = AnyID(tables.heros);
        // A hero already owned costs nothing, and the rodad stays for the next draw.
        if (!Save().ContainsHero(heroID)) {
            Save().DecreaseRodad(Save().GetHeroLotsCost(), true, k_Reason);
            Save().AddHero(heroID, k_Reason);
            Save().ChangeHeroCity(heroID, city->cityID);
        }
    }
    Save().IncreaseMoonstone(k_MoonstonePerDraw, k_Reason);
    for (const auto& [id, hero] : Save().GetHeros()) {
        // Each hero gains at most one level per draw, and earlier ones are served first: with 150
        // moonstone and two heroes at 100, the second is skipped.
        if (hero->isMaxLevel() || hero->levelUpCost() > Save().moonstone()) continue;
        // Charged before the level rises, so the price paid is the one just checked.
        Save().DecreaseMoonstone(hero->levelUpCost(), k_Reason);
        hero->IncreaseLevel();
    }
    city->UpdateDPS();
    Save().SaveKaijuCards();
    Save().SaveHeros();
}

/// As a new process would: the store is closed and opened again, and the game read back from it.
void RulesGame::Restart() {
    Save().SaveAll();
    World::RunFrame(0);
    World::Reset();
    SaveData::DestroyInstance();
    // Copied, because the services that hold the path are destroyed on the next line.
    const std::filesystem::path dataFolder = m_Services->dataFolder;
    // Assigning the new services directly would build them while the old ones still had the store
    // open.
    m_Services.reset();
    m_Services = std::make_unique<Services>(Settings{}, dataFolder, ShippedContent::Folder());
    Save().Init();
    Save().LoadPrevOrSaveFirst();
    Save().currentCity()->UpdateDPS();
    // Damage already dealt to the current monster is forgotten, while m_Minute and m_Kills live in
    // this object and carry on.
    m_MonsterHealthLeft = NumberSet();
}

std::string RulesGame::Figures() const {
    const auto city = Save().currentCity();
    std::string figures = fmt::format("minutes {}\nkills {}\nstage {}\nlevel {}\nexp {}\n", m_Minute, m_Kills,
                                      Save().stage(), Save().level(), Save().exp());
    figures += fmt::format("coin {}\naccumulated_coin {}\ndps {}\ntap_dps {}\nmonster_hp {}\n", Hex(Save().coin()),
                           Hex(Save().accumulCoin()), Hex(city->dps), Hex(Save().tapDps), Hex(Save().monsterHP()));
    figures +=
        fmt::format("rodad {}\nmoonstone {}\nbuildings {}\ncards {}\nheroes {}\n", Save().rodad(), Save().moonstone(),
                    city->buildings.size(), Save().GetKaijuCards().size(), Save().GetHeros().size());
    for (const auto& [id, building] : city->buildings) {
        figures += fmt::format("building {} level {} grade {} cost {} reward {} speed {:a}\n", id, building->level,
                               building->grade, Hex(building->cost), Hex(building->reward), building->speed);
    }
    return figures;
}
