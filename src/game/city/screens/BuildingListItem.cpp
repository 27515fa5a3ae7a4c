/*
 * Runs one row of the building list: it shows level, DPS and boost progress, and sells levels or,
 * when one is ready, the next boost. Init must come first, since UpdateUI does nothing before it;
 * UpdateUI then finds the controller and the save record, and UpdateCoro keeps prices and the
 * boost bar fresh. Quick repeated upgrades open a group of larger purchases, which collapses after
 * a spell without presses. The delayed calls carry names so that they can be cancelled and
 * restarted.
 */
#include "game/city/screens/BuildingListItem.h"

#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/InGameManager.h"
#include "game/battle/buildings/BuildingController.h"
#include "game/city/BuildingManager.h"
#include "game/city/screens/BuildingOffer.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/widgets/ImageProgressBar.h"

DEFINE_COMPONENT(BuildingListItem)

namespace {
constexpr float k_BannerSeconds = 0.5f;
constexpr float k_ExpandedSeconds = 3;
constexpr std::string_view k_HideBanner = "HideBanner";
constexpr std::string_view k_Collapse = "Collapse";
constexpr std::string_view k_ResetExpandCount = "ResetExpandCount";

std::string ShareText(NumberSet dps, NumberSet cityDps) {
    // The zero test avoids dividing by an empty city's DPS. A share of 1 in 200 is 0.5 percent and
    // reads "(< 1%)", as does a share of zero.
    const double percent = cityDps == 0 ? 0 : (dps / cityDps).ToDouble() * 100;
    return Format("({0}%)", percent < 1 ? "< 1" : FormatNumber(percent, 2));
}
}  // namespace

void BuildingListItem::Init() {
    upgradeButton->onClick.Add(this, &BuildingListItem::OnUpgrade);
    // Building is just buying the first level, so this button shares the upgrade handler.
    buildButton->onClick.Add(this, &BuildingListItem::OnUpgrade);
    upgrade10Button->onClick.Add(this, &BuildingListItem::OnUpgrade10);
    upgrade25Button->onClick.Add(this, &BuildingListItem::OnUpgrade25);
    // Gives UpdateUI another try once the start is complete, as the controller may not have been
    // found before.
    InGameManager::Instance().onCompleteStart.Add(this, &BuildingListItem::UpdateUI);
    m_Save = Save().GetBuilding(buildingID);
    m_Initialized = true;
}

Routine BuildingListItem::UpdateCoro() {
    while (true) {
        // Both calls return early without a save record, so the loop may run before Init.
        UpdateUpgradeButton();
        UpdateBoost();
        co_await Seconds(updatePeriod);
    }
}

void BuildingListItem::UpdateUI() {
    if (!m_Initialized) return;
    // The manager may not exist yet, so the search is repeated on each call until it succeeds, and
    // the result is kept.
    if (!m_BuildingController && BuildingManager::hasInstance()) {
        m_BuildingController = BuildingManager::Instance().FindBuildingController(buildingID);
    }
    if (!m_BuildingController) return;
    if (!m_Save) m_Save = Save().GetBuilding(buildingID);
    // A building with no save record hides its row; a later UpdateUI shows it again once the
    // record exists.
    SetActive(m_Save != nullptr);
    if (!m_Save) return;

    if (SpritePtr picture = m_BuildingController->GetBuildingSprite()) buildingImage->SetSprite(std::move(picture));
    buildingNameText->SetText(m_BuildingController->GetBuildingName());
    UpdateFigures();
    UpdateGradeAndBoostUI();
    UpdateUpgradeButton();
    UpdateBoost();
}

void BuildingListItem::UpdateFigures() {
    const bool isBuilt = m_Save->level > 0;
    // Speed is the length of one cycle, so damage 30 at speed 2 gives 15 per second. An unbuilt
    // site shows zero without dividing.
    const NumberSet dps = isBuilt ? m_Save->damage() / m_Save->speed : NumberSet();
    currentLevelText->SetText(isBuilt ? FormatGameText("Level", m_Save->level) : "");
    currentDpsText->SetText(FormatGameText("DpsValue", dps));
    dpsContributionRateText->SetText(isBuilt ? ShareText(dps, Save().currentCity()->dps) : "");
}

void BuildingListItem::UpdateGradeAndBoostUI() {
    // Grades count from zero, so grade 0 sets a value of 1.
    gradeImages->SetValue(m_Save->grade + 1);
    boostImages->SetValue(BuildingOffer::BoostsInGrade(*m_Save));
}

void BuildingListItem::UpdateUpgradeButton() {
    if (!m_Save) return;
    const bool isBuilt = m_Save->level > 0;
    buildButton->SetActive(!isBuilt);
    upgradeNewImage->SetActive(!isBuilt);
    // A ready boost takes over the upgrade button, and returning here keeps the level prices below
    // from overwriting it.
    if (canBoost()) return OfferBoost();

    upgradeButtonSprite.ApplyTo(*upgradeButton);
    upgradeButtonText->SetTextId(isBuilt ? "UI_BASELIST_BTN_UPGRADE" : "UI_BASELIST_BTN_BUILD");
    OfferLevels(*upgradeButton, *upgradeCostText, *upgradeDpsText, 1);
    OfferLevels(*upgrade10Button, *upgrade10CostText, *upgrade10DpsText, 10);
    OfferLevels(*upgrade25Button, *upgrade25CostText, *upgrade25DpsText, 25);
    buildButtonText->SetText(m_Save->cost.ToString());
    // Copies the state that the one-level offer has just set, so it must come after that call.
    buildButton->SetInteractable(upgradeButton->IsInteractable());
}

void BuildingListItem::OfferLevels(Button& button, Text& costText, Text& gainText, int levels) const {
    button.SetInteractable(Save().CanUpgradeBuilding(buildingID, levels));
    costText.SetText(Save().CalculateUpgradeCost(buildingID, levels).ToString());
    gainText.SetText(FormatGameText("DpsGain", DpsDiff(levels)));
}

void BuildingListItem::OfferBoost() {
    const NumberSet price = BuildingOffer::NextBoostCost(*m_Save);
    upgradeButtonSpriteBoost.ApplyTo(*upgradeButton);
    upgradeButton->SetInteractable(price <= Save().coin());
    upgradeButtonText->SetTextId("UI_BASELIST_BTN_BOOST_UNLOCK");
    upgradeCostText->SetText(price.ToString());
    upgradeDpsText->SetText("");
    // Level offers aren't refreshed while a boost waits, so the larger purchases are put away.
    // This runs on each refresh, but the call returns at once when the group is already closed.
    CollapseUpgradeButtons();
}

void BuildingListItem::UpdateBoost() {
    if (!m_Save) return;
    const BuildingBoostData* boost = m_Save->nextBoost();
    // After the last boost there is no next one, so the bar is emptied and both texts are cleared.
    boostBar->SetValue(boost ? m_Save->boostProgress() : 0);
    nextBoostLevelText->SetText(boost ? FormatGameText("Level", boost->level) : "");
    nextBoostDescText->SetText(boost ? boost->GetDescText() : "");
    boostBarFill->color = canBoost() ? boostBarHighlightColor : boostBarNormalColor;
    nextBoostLevelText->color = canBoost() ? boostLevelHighlightColor : boostLevelNormalColor;
    nextBoostDescText->color = canBoost() ? boostDescHighlightColor : boostDescNormalColor;
}

void BuildingListItem::UpdateProgressBar() {
    if (!m_Save || !m_BuildingController) return;
    const float done = m_Save->level > 0 ? Clamp01(m_BuildingController->elapsedTime() / m_Save->speed) : 0;
    Widget& fill = *buildingProgressImageTransform;
    // Slides the fill down by the part still missing: at height 80 and a quarter done it sits at
    // -60, and at a full cycle it reaches 0.
    fill.SetAt({0, -(1 - done) * fill.Size().y});
}

void BuildingListItem::Highlight() {
    if (highlightAnimator) highlightAnimator->SetTrigger(MetaData::k_Hash_Active);
    if (const auto list = Object().GetInParents<ScrollView>()) list->Reveal(*Get<Widget>());
}

bool BuildingListItem::canBoost() const {
    return m_Save && m_Save->isBoostReady();
}

NumberSet BuildingListItem::DpsDiff(int levelDiff) const {
    return BuildingOffer::DpsGain(*m_Save, levelDiff);
}

void BuildingListItem::OnUpgrade() {
    canBoost() ? BuyBoost() : Upgrade(1);
}

void BuildingListItem::BuyBoost() {
    // Fetched before the purchase, so the banner describes the boost being bought, whatever
    // nextBoost returns afterwards.
    const BuildingBoostData& boost = *m_Save->nextBoost();
    if (BuildingOffer::TryBuyBoost(*m_Save)) ShowBoostUnlockEffect(boost.GetDescText(), boost.gradeUp);
    UpdateUI();
}

void BuildingListItem::Upgrade(int value) {
    Save().UpgradeBuilding(buildingID, value);
    levelUpParticle->Play();
    buildingImageAnimator->SetTrigger(MetaData::k_Hash_LevelUp);
    CheckExpand();
    UpdateUI();
}

// Counts upgrades that follow each other within expandUpgradeTime. If expandUpgradeCount were 3,
// the first two would each restart the reset timer and the third would open the group, provided
// ten levels can be bought and no boost is waiting. If that condition fails, the count stands and
// the next press tests again, unless the timer clears it first.
void BuildingListItem::CheckExpand() {
    // With the group already open, another upgrade only renews its time on screen.
    if (m_IsActive) return ExpandUpgradeButtons();
    CancelCalls(k_ResetExpandCount);
    if (++m_CurrentExpandUpgradeCount >= expandUpgradeCount && Save().CanUpgradeBuilding(buildingID, 10) &&
        !canBoost()) {
        return ExpandUpgradeButtons();
    }
    CallAfter(expandUpgradeTime, [this] { m_CurrentExpandUpgradeCount = 0; }, k_ResetExpandCount);
}

void BuildingListItem::ExpandUpgradeButtons() {
    CancelCalls(k_Collapse);
    CallAfter(k_ExpandedSeconds, {this, &BuildingListItem::CollapseUpgradeButtons}, k_Collapse);
    // The trigger fires only on the change from closed to open, so renewing the timer doesn't
    // replay the animation.
    if (!std::exchange(m_IsActive, true)) upgradeButtonGroupAnimator->SetTrigger(MetaData::k_Hash_Active);
}

void BuildingListItem::CollapseUpgradeButtons() {
    if (!std::exchange(m_IsActive, false)) return;
    // OfferBoost can collapse the group early, so the pending collapse is cancelled; otherwise it
    // could cut short a group opened soon after.
    CancelCalls(k_Collapse);
    CancelCalls(k_ResetExpandCount);
    // Opening leaves the count at its threshold with the reset timer cancelled. Without this line
    // a single press after the collapse could open the group again.
    m_CurrentExpandUpgradeCount = 0;
    upgradeButtonGroupAnimator->SetTrigger(MetaData::k_Hash_Idle);
}

void BuildingListItem::ShowBoostUnlockEffect(const std::string& description, bool isGradeUp) {
    // A second boost within the banner's half second would otherwise have its banner hidden by the
    // first one's timer.
    CancelCalls(k_HideBanner);
    boostUnlock->SetActive(true);
    boostUnlockText->SetText(description);
    CallAfter(k_BannerSeconds, {this, &BuildingListItem::HideBoostUnlockEffect}, k_HideBanner);

    Particles& effect = isGradeUp ? *gradeUpParticle : *unlockParticle;
    // Removes what is left of an earlier burst, so the effect starts from nothing.
    effect.Clear();
    effect.Play();
    buildingImageAnimator->SetTrigger(isGradeUp ? MetaData::k_Hash_GradeUp : MetaData::k_Hash_Unlock);
}
