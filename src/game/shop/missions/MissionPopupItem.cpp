/*
 * Runs one row of the mission list, from showing progress to paying the reward. Init takes a
 * mission and UpdateUI draws it; OnClick pays, removes the mission from the city and asks for
 * another with the same trigger type. If one comes, the row starts again through Init; if not, it
 * stays in a claimed state.
 */
#include "game/shop/missions/MissionPopupItem.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventManager.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/hud/UIEffectManager.h"
#include "game/shop/missions/MissionManager.h"
#include "game/state/SaveData.h"
#include "game/tables/SpriteDictionary.h"
#include "game/tables/records/RewardData.h"

DEFINE_COMPONENT(MissionPopupItem)

namespace {
constexpr std::string_view k_Coin = "Coin";
constexpr std::string_view k_Rodad = "Rodad";
/// The icon of a reward that has been taken.
constexpr std::string_view k_Claimed = "Claimed";
}  // namespace

void MissionPopupItem::Init(std::shared_ptr<MissionSave> mission) {
    m_Mission = std::move(mission);
    m_IsClaimed = false;
    // The mission is stored first because enabling the row can itself call UpdateUI through
    // OnEnabled.
    SetActive(m_Mission != nullptr);
    UpdateUI();
}

void MissionPopupItem::UpdateUI() {
    // Must precede the IsPlayed check: a claimed mission has left the city, so that check would
    // return before the claimed look was drawn.
    if (m_IsClaimed) return ShowClaimed();
    if (!MissionManager::IsPlayed(m_Mission.get())) return;
    const MissionData& data = *m_Mission->data();
    const bool isDone = m_Mission->cleared();
    iconImage->SetSprite(icons->GetSprite(data.triggerType));
    descriptionText->SetText(FormatGameText(data.descriptionTextID, m_Mission->goal));
    progressText->SetText(Format("{0}/{1}", m_Mission->value, m_Mission->goal));
    slider->SetValue(MissionManager::Progress(*m_Mission));
    clearedObject->SetActive(isDone);

    button->SetInteractable(isDone);
    (data.rewardType == k_Rodad ? rodadLook : coinLook).ApplyTo(*button);
    rewardImage->SetSprite(icons->GetSprite(data.rewardType));
    // Until the mission is done this may follow the city's dps; afterwards it shows the fixed
    // amount.
    rewardText->SetText(MissionManager::Reward(*m_Mission).ToString());
}

void MissionPopupItem::ShowClaimed() {
    button->SetInteractable(false);
    clearedObject->SetActive(false);
    rewardImage->SetSprite(icons->GetSprite(k_Claimed));
    rewardText->SetText(ToGameText(MetaData::k_TextID_MissionClaimed));
}

void MissionPopupItem::OnClick() {
    // Once claimed, the mission is out of the city's map, so a repeated click stops here and pays
    // nothing.
    if (!MissionManager::IsPlayed(m_Mission.get()) || !m_Mission->cleared()) return;
    const MissionData& data = *m_Mission->data();
    // Comes before Init below, which replaces m_Mission, since the payment reads the reward from
    // it.
    PayReward(data);

    const auto city = Save().currentCity();
    // The old mission leaves before a new one is requested for its key. The row's own shared
    // pointer keeps the object alive.
    city->missions.erase(data.triggerType);
    if (auto next = city->AddRandomMission(data.triggerType)) {
        Init(std::move(next));
        animator->SetTrigger(MetaData::k_Hash_Active);
    } else {
        m_IsClaimed = true;
        ShowClaimed();
        // Nothing was added, so nothing else would take the claimed mission off the HUD.
        Events().onMissionChange.Raise(data.triggerType);
    }
    // Saving waits until the reward is paid and the mission replaced, so both changes are in the
    // save data by then.
    Save().SaveCore();
    Save().SaveCities();
    SoundManager::PlaySound(clickClip);
}

void MissionPopupItem::PayReward(const MissionData& data) const {
    // The absorb effects start from the centre of the claim button.
    const Vec2 origin = button->GetWidget().ScreenRect().Center();
    const NumberSet reward = m_Mission->rewardValue;
    if (data.rewardType == k_Coin) {
        UIEffectManager::Instance().StartCoinAbsorb(origin, reward);
        Save().IncreaseCoin(reward, true, "mission");
    } else if (data.rewardType == k_Rodad) {
        UIEffectManager::Instance().StartRodadAbsorb(origin, static_cast<int64_t>(reward.ToDouble()));
        Save().IncreaseRodad(static_cast<int64_t>(data.fixedReward), 0, true);
    }
}
