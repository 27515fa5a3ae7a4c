/*
 * Shows one achievement's progress and pays out its current step. Init looks up the saved entry,
 * which the row then shares with the save, so counting elsewhere shows at the next UpdateUI. The
 * saved step picks the reward, and claiming raises it and redraws the row for the next goal.
 */
#include "game/shop/achievements/AchievementPopupItem.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/city/hq/HQUIEffectManager.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/records/RewardData.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/widgets/ImageProgressBar.h"

DEFINE_COMPONENT(AchievementPopupItem)

namespace {
constexpr auto k_IconPrefix = "Icon_Achievement_";
constexpr auto k_Reason = "achievement";
}  // namespace

void AchievementPopupItem::OnEnabled() {
    // Enabling can happen many times, but the click must be bound once, or one press would run the
    // claim repeatedly.
    if (!std::exchange(m_IsBound, true)) {
        rewardButton->onClick.Add(this, &AchievementPopupItem::GetAchievementReward);
    }
}

void AchievementPopupItem::Init(std::string achievementID) {
    m_Save = Save().GetAchievement(achievementID);
    UpdateUI();
}

bool AchievementPopupItem::canClaim() const {
    // The step counts claimed goals: with five goals it runs from 0 to 4 while something is left,
    // and 5 ends the claiming.
    return m_Save && m_Save->canReceiveReward() && m_Save->step < static_cast<int>(m_Save->data()->goals.size());
}

void AchievementPopupItem::UpdateUI() {
    const AchievementData* data = m_Save ? m_Save->data() : nullptr;
    if (!data) return;
    if (SpritePtr icon = GlobalUI::Instance().GetSprite(k_IconPrefix + m_Save->achievementID)) {
        iconImage->SetSprite(std::move(icon));
    }
    descriptionText->SetText(FormatGameText(data->descriptionTextID, m_Save->goal));
    progressText->SetText(Format("{0}/{1}", m_Save->value, m_Save->goal));
    // A goal of 0 shows a full bar instead of dividing by zero; 7 of 20 gives 0.35.
    progressBar->SetValue(m_Save->goal > 0 ? static_cast<float>(m_Save->value) / static_cast<float>(m_Save->goal) : 1);
    stars->SetValue(m_Save->step);
    // After the last claim the step is one past the end, so the last reward stays on show.
    const int last = static_cast<int>(data->rewards.size()) - 1;
    rewardText->SetText(std::to_string(data->rewards.at(static_cast<size_t>(std::min(m_Save->step, last)))));
    rewardButton->SetInteractable(canClaim());
}

void AchievementPopupItem::GetAchievementReward() {
    if (!canClaim()) return;
    // Read before IncreaseStep, which moves on to the next reward.
    const int amount = m_Save->data()->rewards.at(static_cast<size_t>(m_Save->step));
    HQUIEffectManager::Instance().StartRodadAbsorb(rewardButton->GetWidget().ScreenRect().Center(), amount);
    SaveData& save = Save();
    save.IncreaseRodad(amount, 0, true, k_Reason);
    m_Save->IncreaseStep();
    save.SaveCore();
    save.SaveAchievements();
    SoundManager::PlaySound(clickClip);
    UpdateUI();
}
