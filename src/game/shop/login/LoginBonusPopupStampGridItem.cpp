/*
 * Shows one day of the login stamp card. Init places the day before, on or after today, and
 * UpdateUI turns that state into a look and adds the prize read from the stamp table.
 */
#include "game/shop/login/LoginBonusPopupStampGridItem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TextFormat.h"
#include "game/tables/GameData.h"
#include "game/tables/SpriteDictionary.h"

DEFINE_COMPONENT(LoginBonusPopupStampGridItem)

void LoginBonusPopupStampGridItem::Init(int index, int todayIndex) {
    m_Index = index;
    // With todayIndex 2, days 0 and 1 are Complete, day 2 is Today and later days are NotComplete.
    m_State = index < todayIndex ? State::Complete : State::NotComplete;
    if (index == todayIndex) m_State = State::Today;
    UpdateUI();
}

void LoginBonusPopupStampGridItem::UpdateUI() {
    const auto look = std::ranges::find(settings, m_State, &GridItemSetting::state);
    // Without a setting for the state, the item keeps whatever it showed before.
    if (look == settings.end()) return;
    const LoginStampData& day = *GameData::Instance().loginStampList.at(static_cast<size_t>(m_Index));

    frameImage->SetSprite(look->sprite);
    dayText->SetTextId(day.nameTextID);
    dayText->color = look->dayTextColor;
    todayText->SetActive(look->showTodayText);
    completeObject->SetActive(look->showComplete);

    const SpritePtr prize = prizeSprites->GetSprite(day.rewardType);
    const bool hasPrize = !day.rewardType.empty();
    footprintImage->SetSprite(prize ? prize : footprintSprite);
    // The text depends on the reward type, not the sprite, so a prize lacking a sprite shows the
    // footprint with its amount.
    rewardText->SetActive(hasPrize);
    rewardText->SetText(Format("x{0:N0}", day.rewardValue));
    notCompleteObject->SetActive(hasPrize && !look->showComplete);

    if (m_State == State::Today) animator->SetTrigger(MetaData::k_Hash_Active);
}
