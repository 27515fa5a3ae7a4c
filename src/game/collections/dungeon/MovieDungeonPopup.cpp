/*
 * Shows one dungeon, lets the player step through its unlocked levels and decides whether the
 * ready screen may open. Init picks the dungeon by the device's clock and fills m_Data and m_Save,
 * on which the other methods depend. OkEvent first checks the flags set in Init, then asks for
 * network time; OnNetworkTime refills the tickets, checks the opening days again and passes the
 * dungeon and level on. The static helpers need no popup instance.
 */
#include "game/collections/dungeon/MovieDungeonPopup.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/hq/HQPopupManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/platform/TimeUtils.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/state/StatisticsManager.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(MovieDungeonPopup)

namespace {
// Indexed by the numeric value of DayOfWeek, so the order must follow that enum, with Sunday at 0.
constexpr const char* k_DayTextIDs[] = {"MovieDungeon_Sun", "MovieDungeon_Mon", "MovieDungeon_Tue", "MovieDungeon_Wed",
                                        "MovieDungeon_Thu", "MovieDungeon_Fri", "MovieDungeon_Sat"};

// Joins the day names with a slash and puts none before the first: a list of Monday and Wednesday
// gives two names with one slash between them, and an empty list gives an empty text.
std::string DaysText(const DungeonData& dungeon) {
    std::string days;
    for (const DayOfWeek day : dungeon.dayOfWeekList) {
        if (!days.empty()) days += "/";
        days += ToGameText(k_DayTextIDs[static_cast<int>(day)]);
    }
    return days;
}
}  // namespace

void MovieDungeonPopup::OnCreated() {
    BasePopup::OnCreated();
    costumeInfoButton->onClick.Add(this, &MovieDungeonPopup::OnClickCostumeInfo);
}

std::string MovieDungeonPopup::SelectOpenedFirstDungeon() {
    const std::vector<std::string> opened = Dungeon::FindOpenedDungeonList(DateTime::UtcNow());
    // The fallback reads the first table entry without a check, so the dungeon table must hold at
    // least one.
    return opened.empty() ? GameData::Instance().dungeons.begin()->first : opened.front();
}

void MovieDungeonPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    m_DungeonID = SelectOpenedFirstDungeon();
    m_Data = GameData::Instance().dungeons.at(m_DungeonID);
    m_Save = Save().GetDungeon(m_DungeonID);

    titleText->SetTextId(m_Data->nameTextID);
    dowText->SetText(DaysText(*m_Data));
    posterImage->SetSprite(GlobalUI::Instance().GetSprite(MetaData::k_AssetBundle_MovieDungeonSprites, m_DungeonID));
    bannerText->SetTextId(m_Data->descriptionTextID);
    // Starts at the highest unlocked level, which is also the upper limit in IncreaseLevel.
    m_Level = m_Save->level;
    UpdateLevel();

    m_IsOpened = Dungeon::IsDungeonOpened(m_DungeonID, DateTime::UtcNow());
    // Reads m_Data, so it has to come after the table lookup above.
    m_CanEnter = CanEnterDungeon();
    disableButtonImage->SetActive(!m_IsOpened || !m_CanEnter);
    costumeInfoButton->Object().SetActive(m_DungeonID == MetaData::k_DungeonID_OstrelIsland);
    ShowCast(*m_Data, {monster1Image, monster2Image, monster3Image});
}

// The parameter type admits arrays of exactly three images. With a cast of two, the third image
// keeps the sprite it had.
void MovieDungeonPopup::ShowCast(const DungeonData& dungeon, const Ref<Image> (&images)[3]) {
    for (size_t index = 0; index < std::size(images) && index < dungeon.monsterIDList.size(); ++index) {
        images[index]->SetSprite(GlobalUI::Instance().GetSprite_MonsterIcon(
            dungeon.monsterIDList[index] + MetaData::k_AssetBundle_MonsterIconCircleSuffix));
    }
}

bool MovieDungeonPopup::CanEnterDungeon() const {
    return IsStageReached(*m_Data);
}

bool MovieDungeonPopup::IsStageReached(const DungeonData& dungeon) {
    const double stage =
        StatisticsManager::Instance().GetStatistics(MetaData::k_Statistics_StagePrefix + dungeon.cityID);
    return stage >= dungeon.minReachingStage;
}

// Redraws what depends on m_Level; at() throws if the table has no row for that level. The colours
// are only a hint, as the limits are kept by IncreaseLevel and DecreaseLevel. With level 3
// unlocked, level 1 dims minus and lights plus, level 2 lights both, and level 3 dims plus.
void MovieDungeonPopup::UpdateLevel() {
    const DungeonLevelData& reward = *m_Data->levelData.at(m_Level);
    levelText->SetText(FormatGameText("Level", m_Level));
    rewardImage->SetSprite(Assets::Find<Sprite>("Icon_" + reward.rewardType));
    rewardText->SetText(Format("x{0:N0}", reward.rewardValue));
    levelMinusButtonImage->color = m_Level < 2 ? levelButtonOffColor : levelButtonOnColor;
    levelPlusButtonImage->color = m_Level < m_Save->level ? levelButtonOnColor : levelButtonOffColor;
}

void MovieDungeonPopup::IncreaseLevel() {
    m_Level = std::min(m_Level + 1, m_Save->level);
    UpdateLevel();
}

void MovieDungeonPopup::DecreaseLevel() {
    m_Level = std::max(m_Level - 1, 1);
    UpdateLevel();
}

void MovieDungeonPopup::OnClickCostumeInfo() {
    HQPopupManager::Instance().OpenMovieDungeonCostumeInfoPopup(m_DungeonID);
}

void MovieDungeonPopup::OkEvent() {
    // These flags date from Init and the device's clock, so they only spare a needless request;
    // network time has the final word.
    if (!m_CanEnter || !m_IsOpened) {
        GlobalUI::Instance().ShowCommonNoticePopup(ToGameText("Notice"), ToGameText(m_Data->closedTextID),
                                                   ToGameText("Ok"));
        return;
    }
    GlobalUI::Instance().ShowCommonLoadingUI();
    // The spinner must go whether or not this popup is still there to hear the answer.
    TimeUtils::TryGetNetworkUtcTimeAsync([popup = Ref<MovieDungeonPopup>(this)](std::optional<DateTime> now) {
        GlobalUI::Instance().HideCommonLoadingUI();
        if (popup) popup->OnNetworkTime(now);
    });
}

void MovieDungeonPopup::OnNetworkTime(std::optional<DateTime> now) {
    // The refill comes before the opening check, so the day's tickets arrive even if the dungeon
    // turns out to be closed.
    if (now) RefillTickets(m_DungeonID, *now);
    if (!now || !Dungeon::IsDungeonOpened(m_DungeonID, *now)) return GlobalUI::Instance().ShowCommonNetworkErrorPopup();

    BasePopup::OkEvent();
    HQPopupManager::Instance().OpenMovieDungeonReadyPopup(m_DungeonID, m_Level);
}

void MovieDungeonPopup::RefillTickets(std::string_view dungeonID, DateTime networkUtc) {
    // Compares calendar dates in local time, not a span of 24 hours: tickets received at 23:50 are
    // refilled at 00:10, while 00:10 and 23:50 of one day count as the same. A stored date later
    // than the network's also refills nothing.
    if (Save().ticketReceiveTime().ToLocalTime().date() >= networkUtc.ToLocalTime().date()) return;
    Save().SetTicketReceiveTime(networkUtc);
    Save().ResetTicket();
    Save().RemoveDungeonBuffs(dungeonID);
    // Elsewhere a ticket change is followed by SaveCore and a buff change by SaveDungeons; both
    // kinds happen here, so both are called.
    Save().SaveCore();
    Save().SaveDungeons();
}
