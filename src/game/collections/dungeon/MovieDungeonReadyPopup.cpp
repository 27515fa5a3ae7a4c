/*
 * Prepares a dungeon run and starts it. Init loads the table row and the save record, draws the
 * screen, starts a one-second countdown and swaps the music. Cards, hero and buffs live in the
 * shared save record, and the selection popups and ads call back into the matching Update method
 * to redraw them. OkEvent leads through a warning about an incomplete line-up and, without a
 * ticket, a purchase, until GotoDungeon writes the run into the static fields of Dungeon and
 * changes the scene. Those fields must be set before the battle scene reads them.
 */
#include "game/collections/dungeon/MovieDungeonReadyPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsController.h"
#include "game/app/SceneLoader.h"
#include "game/audio/BgmController.h"
#include "game/audio/CommonSoundManager.h"
#include "game/battle/InGameManager.h"
#include "game/city/hq/HQManager.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/collections/CardUI.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/Stats.h"
#include "game/core/StringUtils.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/telemetry/AnalyticsLogManager.h"
#include "game/telemetry/LogTempManager.h"
#include "game/telemetry/records/BattleLogs.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(MovieDungeonReadyPopup)

namespace {
// The order is that of the four count texts in Init, which are matched to these by index.
constexpr const char* k_BuildingTargets[] = {"WalkerUnit", "ArmoredUnit", "DefenseFacility", "AirUnit"};

// Counts the city's buildings with a level above 0 whose table row has this buff target. Two
// walker buildings at levels 3 and 0 count as one; an id without a table row is skipped, and a
// city without a save gives 0.
int CountBuildings(std::string_view cityID, std::string_view target) {
    const auto city = Save().GetCity(cityID);
    if (!city) return 0;
    const auto& buildings = GameData::Instance().buildings;
    return static_cast<int>(std::ranges::count_if(city->buildings, [&](const auto& entry) {
        const auto building = buildings.GetOrDefault(entry.first);
        return entry.second->level > 0 && building && building->buffTarget == target;
    }));
}

std::string BuffText(std::string_view textID, std::string_view percentKey) {
    return FormatGameText(textID, GameData::Constant(percentKey));
}

/// Until the next local midnight, which the tickets' countdown shows; the refill itself waits for network time.
std::string TimeToMidnight() {
    const DateTime now = DateTime::Now();
    const int64_t seconds =
        std::max<int64_t>(0, static_cast<int64_t>(((now.date() + TimeSpan::FromDays(1)) - now).totalSeconds()));
    // At 21:30:15 there are 8985 seconds left: 8985 / 3600 is 2, 8985 / 60 % 60 is 29 and 8985 %
    // 60 is 45, which shows 02:29:45.
    return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
}  // namespace

void MovieDungeonReadyPopup::OnCreated() {
    BasePopup::OnCreated();
    heroButton->onClick.Add(this, [this] {
        HQPopupManager::Instance().OpenMovieDungeonHeroSelectPopup(m_DungeonID, {this, [this] { UpdateHero(); }});
    });
    // The key given here becomes the stored buff id, and UpdateBuffs looks for the same keys to
    // switch the buttons off.
    damageBuffButton->onClick.Add(this, [this] { ShowAds(Stats::Key::DamageByCard); });
    criticalRateBuffButton->onClick.Add(this, [this] { ShowAds(Stats::Key::CriticalRate); });
    spawnSpeedBuffButton->onClick.Add(this, [this] { ShowAds(Stats::Key::SpawnSpeedByCard); });
    // The slot tapped is not passed on: each empty slot opens the same selection for the whole
    // deck.
    for (const Ref<Button>& button : emptyCardButtonArray)
        button->onClick.Add(this, &MovieDungeonReadyPopup::OpenCardSelect);
}

void MovieDungeonReadyPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    m_DungeonID = popupInfo.paramArray.at(0);
    // std::stoi throws on text that does not start with a number, so the second parameter must be
    // a decimal level.
    m_Level = std::stoi(popupInfo.paramArray.at(1));
    m_Data = GameData::Instance().dungeons.at(m_DungeonID);
    m_Save = Save().GetDungeon(m_DungeonID);

    titleText->SetText(ToGameText(m_Data->nameTextID) + " <color=yellow>" + FormatGameText("Level", m_Level) +
                       "</color>");
    cityNameText->SetTextId(GameData::Instance().cities.at(m_Data->cityID)->nameTextID);
    limitTimeText->SetText(Format("{0}{1}", m_Data->limitTime, ToGameText("Second")));
    posterImage->SetSprite(
        GlobalUI::Instance().GetSprite(MetaData::k_AssetBundle_MovieDungeonSprites, "OstrelIsland_thumb"));
    const Ref<Text> countTexts[] = {cityType1CountText, cityType2CountText, cityType3CountText, cityType4CountText};
    for (size_t index = 0; index < std::size(countTexts); ++index) {
        countTexts[index]->SetText(Format("{0:N0}", CountBuildings(m_Data->cityID, k_BuildingTargets[index])));
    }
    damageBuffText->SetText(
        BuffText("MovieDungeon_AD_Buff_Title02", MetaData::k_ConstantID_MovieDungeonBuff_DamagePercent));
    criticalRateBuffText->SetText(
        BuffText("MovieDungeon_AD_Buff_Title03", MetaData::k_ConstantID_MovieDungeonBuff_CriticalRatePercent));
    spawnSpeedBuffButtonText->SetText(
        BuffText("MovieDungeon_AD_Buff_Title01", MetaData::k_ConstantID_MovieDungeonBuff_SpeedUpPercent));
    UpdateUI();
    UpdateEnterCount();
    // Three buffs are on offer, so with fewer than three held an ad may still be wanted and is
    // requested ahead of the tap.
    if (m_Save->buffIDList.size() < 3) Events().onRequestAD.Raise(AdsType::Movie);
    // Stopping the old routine first keeps a repeated Init from leaving two countdowns running.
    m_RemainTimeCoro.Stop();
    m_RemainTimeCoro = StartRoutine(RemainTimeCoro());

    BgmController& music = *CommonSoundManager::Instance().bgmController;
    // Must be read before PlayBgm, or the popup would remember its own music instead of the clip
    // to go back to.
    m_PrevBgm = music.currentBgmClipName();
    music.PlayBgm(MetaData::k_AssetBundle_Bgm_DungeonPopup, SameClipPlayType::Skip);
}

// Waits before its first update because Init has just drawn the time through UpdateEnterCount. The
// loop has no end of its own; OnDisabled stops it.
Routine MovieDungeonReadyPopup::RemainTimeCoro() {
    while (true) {
        co_await Seconds(1);
        UpdateRemainTime();
    }
}

void MovieDungeonReadyPopup::OnDisabled() {
    m_RemainTimeCoro.Stop();
    BasePopup::OnDisabled();
}

void MovieDungeonReadyPopup::UpdateUI() {
    UpdateCards();
    UpdateHero();
    UpdateBuffs();
}

void MovieDungeonReadyPopup::UpdateCards() {
    for (size_t slot = 0; slot < m_Save->kaijuCardIDList.size() && slot < cardUIArray.size(); ++slot) {
        // A reference into the save record, so the clear below empties the slot in the record
        // itself. No save to storage is made here.
        std::string& cardID = m_Save->kaijuCardIDList[slot];
        const auto card = Save().GetKaijuCard(cardID);
        const bool owned = card && card->own();
        // A card ground since it was put here leaves its slot free.
        if (!owned) cardID.clear();
        // Button and card share one place, and exactly one of them is active for a slot.
        emptyCardButtonArray[slot]->Object().SetActive(!owned);
        cardUIArray[slot]->Object().SetActive(owned);
        if (!owned) continue;
        // The card's id is ignored on a tap: a filled slot opens the deck selection just as an
        // empty one does.
        cardUIArray[slot]->Init(cardID, {this, [this](const std::string&) { OpenCardSelect(); }}, false);
        cardUIArray[slot]->cityObject->SetActive(false);
        cardUIArray[slot]->newImage->SetActive(false);
        cardUIArray[slot]->arrow->SetActive(false);
    }
}

void MovieDungeonReadyPopup::OpenCardSelect() {
    HQPopupManager::Instance().OpenMovieDungeonCardSelectPopup(m_DungeonID, {this, [this] { UpdateCards(); }});
}

void MovieDungeonReadyPopup::UpdateHero() {
    const bool none = m_Save->heroID.empty();
    heroImage->SetSprite(none ? emptyHeroSprite : GlobalUI::Instance().GetSprite_Hero(m_Save->heroID));
    heroNotSelectedText->SetActive(none);
}

// A buff already in the save record cannot be bought again: its button stops responding and its
// text is dimmed. Buttons and ids are paired by index, so both arrays must keep the same order.
void MovieDungeonReadyPopup::UpdateBuffs() {
    const std::pair<Ref<Button>, Ref<Text>> buttons[] = {{damageBuffButton, damageBuffText},
                                                         {criticalRateBuffButton, criticalRateBuffText},
                                                         {spawnSpeedBuffButton, spawnSpeedBuffButtonText}};
    const std::string_view ids[] = {Stats::Key::DamageByCard, Stats::Key::CriticalRate, Stats::Key::SpawnSpeedByCard};
    for (size_t index = 0; index < std::size(ids); ++index) {
        const bool available = std::ranges::find(m_Save->buffIDList, ids[index]) == m_Save->buffIDList.end();
        buttons[index].first->SetInteractable(available);
        buttons[index].second->color = available ? buffOnTextColor : buffOffTextColor;
    }
}

void MovieDungeonReadyPopup::UpdateEnterCount() {
    enterCountText->SetText(
        Format("{0} / {1}", Save().ticket(), GameData::ConstantInt(MetaData::k_ConstantID_TicketDayMax)));
    // A changed ticket count can show or hide the countdown, so it is brought up to date at once
    // and not at the next tick.
    UpdateRemainTime();
}

void MovieDungeonReadyPopup::UpdateRemainTime() {
    // At the daily maximum or above it there is nothing to wait for, and the countdown is hidden.
    const bool waiting = Save().ticket() < GameData::ConstantInt(MetaData::k_ConstantID_TicketDayMax);
    // The clock beside it goes with it.
    ticketResetRemainTimeText->Object().Parent()->SetActive(waiting);
    if (waiting) ticketResetRemainTimeText->SetText(TimeToMidnight());
}

void MovieDungeonReadyPopup::ShowAds(const std::string& buffType) {
    // The buff type is captured by value because the result can come after ShowAds has returned,
    // when the reference would no longer be good.
    const auto onResult = [this, buffType](AdsResult result) {
        // A buff is granted for a finished ad alone; the other results show a toast and leave the
        // save as it is.
        if (result != AdsResult::Finished) return GlobalUI::Instance().ShowCommonToast(ToGameText("Error"));
        Save().AddDungeonBuff(m_DungeonID, buffType);
        Save().SaveDungeons();
        UpdateBuffs();
    };
    InGameManager::Instance().adsController->Show(AdsType::Movie, {this, onResult},
                                                  {{AdViewLog::Reward::CategoryEtc, buffType}});
}

void MovieDungeonReadyPopup::OkEvent() {
    // No hero or a single empty card slot is enough for the warning, but the player may confirm
    // and go in all the same.
    const bool lacking = m_Save->heroID.empty() || std::ranges::any_of(m_Save->kaijuCardIDList, &std::string::empty);
    if (!lacking) return CheckTicketAndGotoDungeon();
    GlobalUI::Instance().ShowCommonYesNoPopup(ToGameText("Notice"), ToGameText("MovieDungeon_Lack_Descript"), {},
                                              {this, [this] { CheckTicketAndGotoDungeon(); }});
}

// With a ticket in hand the run starts directly. Otherwise the price is only shown here, and
// whether the player can pay is checked in BuyTicket once the offer is accepted.
void MovieDungeonReadyPopup::CheckTicketAndGotoDungeon() {
    if (Save().ticket() > 0) return GotoDungeon();
    const int price = GameData::ConstantInt(MetaData::k_ConstantID_TicketPrice);
    HQPopupManager::Instance().OpenCashCostPopup(ToGameText("Buy"), ToGameText("MovieDungeon_BuyTicket"), price,
                                                 {this, [this] { BuyTicket(); }});
}

void MovieDungeonReadyPopup::BuyTicket() {
    const int price = GameData::ConstantInt(MetaData::k_ConstantID_TicketPrice);
    // A balance equal to the price is enough. Below it nothing is charged, and the notice offers
    // the way to the shop.
    if (Save().rodad() < price) {
        GlobalUI::Instance().ShowCommonNoticePopup(ToGameText("NotEnoughRodadTitle"), ToGameText("NotEnoughRodad"),
                                                   ToGameText("GotoShop"), {this, [this] { GotoShop(); }});
        return;
    }
    // Payment and ticket are both applied before SaveCore, so that this save sees the two
    // together.
    Save().DecreaseRodad(price, false, "ticket");
    Save().IncreaseTicket(1);
    Save().SaveCore();
    UpdateEnterCount();
    // Handed to the notice twice, so the run starts whichever of its two callbacks is called.
    const Callback go{this, [this] { GotoDungeon(); }};
    GlobalUI::Instance().ShowCommonNoticePopup(ToGameText("Buy"), ToGameText("MovieDungeon_GetTicket"),
                                               ToGameText("Ok"), go, go);
}

void MovieDungeonReadyPopup::GotoShop() {
    ClosePopup();
    HQManager::Instance().ShowShop(true);
}

void MovieDungeonReadyPopup::GotoDungeon() {
    // The battle left behind goes on until the screen has faded out, and from now on reads the run's city as the
    // current one: it must be this run's, not the one of a run before, which a trip in time may have taken away.
    Dungeon::cityID = m_Data->cityID;
    Dungeon::isDungeon = true;
    Dungeon::dungeonID = m_DungeonID;
    Dungeon::SetCurrentLevel(m_Level);
    // Drops the rewards logged for an earlier run, which would otherwise be mixed with those of
    // this one.
    LogTempManager::Instance().dungeonRewardarray.clear();
    AnalyticsLogManager::SendLog<UserDungeonStartLog>([](UserDungeonStartLog& log) {
        log.dungeonstarttype = "dungeon";
        log.dungeontype = "moviedungeon";
        log.ApplyItemEquipArray();
    });
    // Comes last, since the hand in the battle scene chooses its deck by Dungeon::isDungeon and
    // Dungeon::dungeonID.
    SceneLoader::Instance().GotoInGame();
}

void MovieDungeonReadyPopup::CancelEvent() {
    BasePopup::CancelEvent();
    // An empty name means there is no earlier clip to return to, and the current music is left
    // playing.
    if (!m_PrevBgm.empty()) {
        CommonSoundManager::Instance().bgmController->PlayBgm(m_PrevBgm, SameClipPlayType::Skip);
    }
}
