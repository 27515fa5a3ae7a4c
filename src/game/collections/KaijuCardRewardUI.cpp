/*
 * Replays the last point of exp that a new copy brought, although the save already holds the
 * result. Init works out the level and exp to start from and draws the card that way; the
 * animation's event then either starts the routine that fills the bar or, for a card that was
 * already at its top level, shows the powder gained. ShowLevelUp runs from that routine when the
 * bar gets full.
 */
#include "game/collections/KaijuCardRewardUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collections/CardUI.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/widgets/ImageProgressBar.h"

DEFINE_COMPONENT(KaijuCardRewardUI)

namespace {

constexpr int k_BarSteps = 10;

int ExpOfLevel(int level) {
    return GameData::Instance().cardLevelExp.at(level)->exp;
}

}  // namespace

void KaijuCardRewardUI::Init(const std::string& cardID, int beforeCardLevel, Callback callback) {
    Get<Animator>()->SetTrigger(k_Hash_KaijuCardReward);
    m_Callback = std::move(callback);
    m_Card = Save().GetKaijuCards().at(cardID);
    m_CurrentLevel = beforeCardLevel;
    m_MaxLevel = m_Card->maxLevel();
    m_IsAlreadyMax = beforeCardLevel == m_MaxLevel && m_Card->level == m_MaxLevel;
    // A card at its top level rests at 0 as well, but this copy did not bring it there.
    const bool completedLevel = m_Card->exp == 0 && !m_IsAlreadyMax;
    // The bar starts one point short of where it ends. With 5 exp now it runs from 4 to 5; if the
    // copy filled a level that needs 10, the record rests at 0 and the bar runs from 9 to 10.
    m_StartExp = (completedLevel ? ExpOfLevel(beforeCardLevel) : m_Card->exp) - 1;

    nameText->SetText(m_Card->nameText());
    gradeStars->SetValue(m_Card->grade().star);
    skillText->SetText(completedLevel ? m_Card->prevSkillText() : m_Card->skillText());
    CardUI::ShowBuffTarget(buffTargetImage1, m_Card->data().applyTarget);
    CardUI::ShowBuffTarget(buffTargetImage2, m_Card->data().applyTarget2);
    skillLayoutGroup->RebuildLayout();
    for (const auto& object : {levelUpObject, levelUpInfoObject, maxLevelPowderObject}) object->SetActive(false);
    ShowCardAsBefore();
}

void KaijuCardRewardUI::ShowCardAsBefore() {
    cardUI->Init(m_Card->cardID, {}, true);
    // CardUI::Init has just set this mark from the save; here the card's level and exp decide
    // instead.
    cardUI->newImage->SetActive(m_Card->level == 1 && m_Card->exp == 1);
    // Has to follow CardUI::Init, which draws the level and exp as they are now. A later refresh
    // of the card would bring those back.
    cardUI->ShowLevel(m_CurrentLevel);
    if (m_IsAlreadyMax) return;
    const int maxExp = ExpOfLevel(m_CurrentLevel);
    cardUI->ShowExp(static_cast<float>(m_StartExp), maxExp, Format("{0:N0}/{1:N0}", m_StartExp, maxExp));
}

void KaijuCardRewardUI::AnimEvent_StartUpdateExp() {
    if (m_IsAlreadyMax) {
        maxLevelPowderText->SetText(Format("+{0}", m_Card->data().grindPowder));
        maxLevelPowderObject->SetActive(true);
    } else {
        StartRoutine(UpdateExpCoro());
    }
}

Routine KaijuCardRewardUI::UpdateExpCoro() {
    // Read before the loop, because ShowLevelUp moves m_CurrentLevel on while the bar still
    // belongs to the level being filled.
    const int maxExp = ExpOfLevel(m_CurrentLevel);
    for (int step = 0; step <= k_BarSteps; ++step) {
        const float exp = static_cast<float>(m_StartExp) + static_cast<float>(step) / k_BarSteps;
        if (exp >= static_cast<float>(maxExp)) ShowLevelUp();
        // Tested after the level-up, so a card that reaches its top level on the last step shows
        // the word at once.
        const bool isMax = m_CurrentLevel >= m_MaxLevel;
        cardUI->ShowExp(exp, maxExp, isMax ? ToGameText(MetaData::k_TextID_Max) : Format("{0:N0}/{1}", exp, maxExp));
        co_await Seconds(increasePeriod);
    }
}

void KaijuCardRewardUI::ShowLevelUp() {
    cardUI->ShowLevel(++m_CurrentLevel);
    levelUpObject->SetActive(true);
    levelUpInfoObject->SetActive(true);
    nextSkillText->SetText(m_Card->skillText());
    CardUI::ShowBuffTarget(nextSkillBuffTargetImage1, m_Card->data().applyTarget);
    CardUI::ShowBuffTarget(nextSkillBffTargetImage2, m_Card->data().applyTarget2);
    nextSkillLayoutGroup->RebuildLayout();
}
