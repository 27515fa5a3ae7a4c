/*
 * Turns one row of the level reward table into a card and hands out its card pack on a click. Init
 * picks the first or the default reward and stores its type and value; UpdateUI and its helpers
 * draw from these and from the player's level in the save. A click changes the save and the mark
 * but not the stored reward, so the card keeps showing what was collected until the next Init.
 */
#include "game/shop/LevelPopupItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/InGameManager.h"
#include "game/core/EventManager.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(LevelPopupItem)

namespace {

/// Level 1 is where the player starts, and has no card.
constexpr int k_FirstCardLevel = 2;

/// These rewards have a text and a picture named like the type.
bool IsNamedByType(std::string_view type) {
    return type == MetaData::k_LevelRewardType_UnlockMaxCost || type == MetaData::k_LevelRewardType_UnlockTimeTravel;
}

}  // namespace

void LevelPopupItem::OnCreated() {
    if (button) button->onClick.Add(this, &LevelPopupItem::OnClick);
}

void LevelPopupItem::Init(int level) {
    m_Data = GameData::Instance().levelRewards.at(level);
    // The count rises in OnClick, so a level at 0 shows its first reward and one at 1 or more its
    // default.
    const bool isFirst = Save().GetReceiveLevelRewardCount(level) == 0;
    m_RewardType = isFirst ? m_Data->firstRewardType : m_Data->defaultRewardType;
    m_RewardValue = isFirst ? m_Data->firstRewardValue : m_Data->defaultRewardValue;
    UpdateUI();
}

void LevelPopupItem::UpdateUI() {
    // OnEnabled calls this too, possibly before Init has set the row.
    if (!m_Data) return;
    const int level = m_Data->level;
    const bool isCurrent = level == Save().level();
    const bool isReached = level <= Save().level();

    levelText->SetText(std::to_string(level));
    levelText->color = isCurrent ? levelOnColor : levelOffColor;
    rewardText->SetText(RewardText());
    // A reward without a sprite leaves the picture as it was.
    if (SpritePtr sprite = RewardSprite()) rewardImage->SetSprite(std::move(sprite));
    if (isCurrent) {
        cardImage->SetSprite(currentSprite);
    } else {
        cardImage->SetSprite(isReached ? previousSprite : nextSprite);
    }

    // By the reward on the card: a first pack waits to be collected even where later passes give something else.
    const bool isWaiting = m_RewardType == MetaData::k_LevelRewardType_CardPack && Save().ContainsLevelReward(level);
    // A reached level whose reward is not a card pack counts as complete at once: there is nothing
    // to click for.
    completeMark->SetActive(isReached && !isWaiting);
    if (button) button->SetActive(isReached && isWaiting);
    if (leftLine && rightLine) UpdateLines();
}

void LevelPopupItem::OnClick() {
    completeMark->SetActive(true);
    if (button) button->SetActive(false);
    const int level = m_Data ? m_Data->level : 0;
    // Checked against the save on each click, so a second click finds the reward removed and opens
    // no second pack.
    if (!Save().ContainsLevelReward(level) || m_RewardType != MetaData::k_LevelRewardType_CardPack) return;
    // Removed and counted before the event, so that its listeners already see the new state.
    Save().RemoveLevelReward(level);
    Save().AddReceiveLevelRewardCount(level);
    Events().onChangeLevelReward.Raise();
    InGameManager::OpenCardPackPopup(m_RewardValue);
    Save().SaveLevelRewards();
    Save().SaveReceiveLevelRewardCounts();
}

std::string LevelPopupItem::RewardText() const {
    const GameData& data = GameData::Instance();
    if (m_RewardType == MetaData::k_LevelRewardType_CardPack) {
        return ToGameText(data.cardPacks.at(m_RewardValue)->nameTextID);
    }
    if (m_RewardType == MetaData::k_LevelRewardType_UnlockCity) {
        return ToGameText(m_RewardType) + ' ' + ToGameText(data.cities.at(m_RewardValue)->nameTextID);
    }
    return IsNamedByType(m_RewardType) ? ToGameText(m_RewardType) : "Unknown";
}

SpritePtr LevelPopupItem::RewardSprite() const {
    const GlobalUI& sprites = GlobalUI::Instance();
    if (m_RewardType == MetaData::k_LevelRewardType_CardPack) return sprites.GetSprite_Card(m_RewardValue);
    if (m_RewardType == MetaData::k_LevelRewardType_UnlockCity) {
        return sprites.GetSprite(GameData::Instance().cities.at(m_RewardValue)->countryCode);
    }
    return IsNamedByType(m_RewardType) ? sprites.GetSprite(m_RewardType) : nullptr;
}

void LevelPopupItem::UpdateLines() {
    const auto& rows = GameData::Instance().levelRewards;
    const int level = m_Data->level;
    leftLine->SetActive(level > k_FirstCardLevel);
    // The left line is lit up to and including the player's level, the right one only below it.
    // With the player at 5, card 4 has both lit, card 5 only the left and card 6 neither.
    leftLine->color = Save().level() < level ? lineOffColor : lineOnColor;
    rightLine->SetActive(level < rows.at(static_cast<int>(rows.size()) - 1)->level);
    rightLine->color = level < Save().level() ? lineOnColor : lineOffColor;
}
