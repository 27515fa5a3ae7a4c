/*
 * Shows one reward of a pack, either a card or coins, from face down to its result. The reward was
 * already added to the save, so RewardInfo holds the state before this copy and m_Card the state
 * after, and the display plays from one to the other. Init fills the card, AppearCard lets it take
 * taps, and the popup that hears the tap calls FlipCard. AnimEvent_StartUpdateExp then reveals the
 * details and starts the bar.
 */
#include "game/collections/packs/GainCard.h"

#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collections/CardUI.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(GainCard)

namespace {
constexpr int k_BarSteps = 10;
/// From four stars up a card is flipped with a pause and a flare.
constexpr int k_RareStars = 4;

int ExpOfLevel(int level) {
    return GameData::Instance().cardLevelExp.at(level)->exp;
}
}  // namespace

void GainCard::OnCreated() {
    m_Animator = Get<Animator>();
    backButton->onClick.Add(this, &GainCard::OnClick);
    frontButton->onClick.Add(this, &GainCard::OnClick);
}

// Cards come from a pool and are used again, so what an earlier reward left behind, such as the
// flip, the tilt and the marks, is reset here. A null m_Card stands for coins in the methods
// below.
void GainCard::Init(const RewardInfo& reward, Handler<GainCard*> onClick) {
    isOpened = false;
    m_OnClick = std::move(onClick);
    Object().SetLocalRotation(0);
    Object().SetTilt(Vec2(0));
    SetTakesTaps(false);
    cardID = reward.rewardID;
    cardUI->Init(cardID, {}, true);
    m_IsCoin = reward.isCoin();
    m_Card = m_IsCoin ? nullptr : Save().GetKaijuCard(cardID);

    if (m_Card) {
        const KaijuCardData& data = m_Card->data();
        nameText->SetText(data.isEvolutionCard() ? m_Card->nameText() : ToGameText(data.nameTextID));
        m_CurrentLevel = reward.kaijuCardLevelOwn;
        m_MaxLevel = m_Card->maxLevel();
        // Both levels must be at the maximum. With a maximum of 10, a copy that raised the card
        // from 9 to 10 has 9 in the reward, so its bar still plays.
        m_IsAlreadyMax = reward.kaijuCardLevelOwn == m_MaxLevel && m_Card->level == m_MaxLevel;
        if (m_IsAlreadyMax) {
            m_StartExp = ExpOfLevel(m_MaxLevel);
            // The same number as value and as limit draws the bar full.
            cardUI->ShowExp(static_cast<float>(m_StartExp), m_StartExp, ToGameText(MetaData::k_TextID_Max));
        } else {
            m_StartExp = reward.kaijuCardExpOwn;
            const int maxExp = ExpOfLevel(m_CurrentLevel);
            cardUI->ShowExp(static_cast<float>(m_StartExp), maxExp, Format("{0:N0}/{1:N0}", m_StartExp, maxExp));
        }
        cardUI->ShowLevel(m_CurrentLevel);
        coinGroup->SetActive(false);
    } else {
        nameText->SetText("");
        coinText->SetText(reward.coinReward.ToString());
        coinGroup->SetActive(true);
    }
    for (SceneObject* hidden : {newMarkObject.Get(), &skillLayoutGroup->Object(), levelUpInfoObject.Get(),
                                levelUpObject.Get(), maxLevelPowderObject.Get()}) {
        hidden->SetActive(false);
    }
}

bool GainCard::isRare() const {
    return m_Card && m_Card->grade().star >= k_RareStars;
}

void GainCard::SetTakesTaps(bool takesTaps) {
    backButton->SetInteractable(takesTaps);
    frontButton->SetInteractable(takesTaps);
}

void GainCard::AppearCard() {
    m_Animator->SetTrigger(MetaData::k_Hash_Appear);
    SetTakesTaps(true);
}

void GainCard::FlipCard() {
    isOpened = true;
    // Set before the trigger, so the animator has the value when it opens the card; coins pass 0.
    m_Animator->SetInt("Star", m_Card ? m_Card->grade().star : 0);
    m_Animator->SetTrigger(MetaData::k_Hash_Open);
}

void GainCard::FlipCardSpecial() {
    isOpened = true;
    m_Animator->SetTrigger("OpenSpecial");
}

void GainCard::SetAlpha(float alpha) {
    infoGroup->SetOpacity(std::clamp(alpha, 0.0f, 1.0f));
}

void GainCard::AnimEvent_StartUpdateExp() {
    if (!m_Card) return;
    const KaijuCardData& data = m_Card->data();
    // No exp at level 1 before this copy means that it is the first.
    newMarkObject->SetActive(m_StartExp == 0 && m_CurrentLevel == 1);
    newCodexObject->SetActive(!data.monsterType.empty());

    skillLayoutGroup->SetActive(true);
    levelUpInfoObject->SetActive(false);
    // If the card has since gained a level, this is the skill of the level before; ShowLevelUp
    // puts the new one beside it.
    skillText->SetText(m_CurrentLevel < m_Card->level ? m_Card->prevSkillText() : m_Card->skillText());
    CardUI::ShowBuffTarget(buffTargetImage1, data.applyTarget);
    CardUI::ShowBuffTarget(buffTargetImage2, data.applyTarget2);
    CardUI::ShowBuffTarget(nextSkillBuffTargetImage1, data.applyTarget);
    CardUI::ShowBuffTarget(nextSkillBffTargetImage2, data.applyTarget2);
    skillLayoutGroup->RebuildLayout();
    nextSkillLayoutGroup->RebuildLayout();

    // A copy of a card already at the maximum has no bar to fill and shows its powder instead.
    if (m_IsAlreadyMax) {
        maxLevelPowderText->SetText(Format("+{0}", data.grindPowder));
        maxLevelPowderObject->SetActive(true);
    } else {
        StartRoutine(UpdateExpCoro());
    }
}

Routine GainCard::UpdateExpCoro() {
    const int maxExp = ExpOfLevel(m_CurrentLevel);
    cardUI->ShowLevel(m_CurrentLevel);
    for (int step = 0; step <= k_BarSteps; ++step) {
        const float exp = static_cast<float>(m_StartExp) + static_cast<float>(step) / k_BarSteps;
        if (exp >= static_cast<float>(maxExp)) ShowLevelUp();
        // Read after ShowLevelUp, which may just have brought the card to its last level.
        const bool isMax = m_CurrentLevel >= m_MaxLevel;
        cardUI->ShowExp(exp, maxExp, isMax ? ToGameText(MetaData::k_TextID_Max) : Format("{0:N0}/{1:N0}", exp, maxExp));
        co_await Seconds(increasePeriod);
    }
}

void GainCard::ShowLevelUp() {
    cardUI->ShowLevel(++m_CurrentLevel);
    levelUpObject->SetActive(true);
    levelUpInfoObject->SetActive(true);
    // The save already holds the new level, so skillText is the text after the rise.
    nextSkillText->SetText(m_Card->skillText());
    nextSkillLayoutGroup->RebuildLayout();
}
