/*
 * Fills the side panel of the chosen city and leads into it. Init stores the id, draws once and
 * shows the panel; while it is enabled, a timer redraws it each second from the save. ShowProgress
 * swaps the progress blocks for the event block, and ShowDefeat swaps frames, colours and the
 * button's label. EnterCity picks between the event, a return to the current battle and a change
 * of city.
 */
#include "game/city/worldmap/SelectCityPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/SceneLoader.h"
#include "game/battle/InGameManager.h"
#include "game/city/hq/HQManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/core/MetaData.h"
#include "game/core/TimeManager.h"
#include "game/platform/TimeUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(SelectCityPanel)

void SelectCityPanel::OnCreated() {
    enterButton->onClick.Add(this, &SelectCityPanel::EnterCity);
}

void SelectCityPanel::OnEnabled() {
    // The first call comes a full interval after enabling; Init's own draw covers the time before
    // it.
    CallRepeating(k_UpdateUI_Interval, k_UpdateUI_Interval, {this, &SelectCityPanel::UpdateUI}, "UpdateUI");
}

void SelectCityPanel::OnDisabled() {
    CancelCalls("UpdateUI");
}

void SelectCityPanel::Init(std::string cityID) {
    m_CityID = std::move(cityID);
    // Drawn before it is shown, so the previous city's details do not appear first.
    UpdateUI();
    SetActive(true);
}

void SelectCityPanel::UpdateUI() {
    const GameData& data = GameData::Instance();
    // An id without a table row leaves the name and flag as they are.
    if (const auto row = data.cities.find(m_CityID); row != data.cities.end()) {
        cityNameText->SetText(data.GetText(row->second->nameTextID));
        if (SpritePtr flag = GlobalUI::Instance().GetSprite(row->second->countryCode))
            flagImage->SetSprite(std::move(flag));
    }
    if (m_CityID == MetaData::k_CityID_Rio) {
        // The look of a city at peace, whichever city the panel showed before.
        ShowDefeat(false);
        stageText->SetText(data.GetText("EVENT"));
        ShowProgress(false);
        return;
    }
    ShowProgress(true);
    const auto save = Save().GetCity(m_CityID);
    // Without a save, the numbers and the look stay as last drawn.
    if (!save) return;
    stageText->SetText(std::to_string(save->stage));
    buildingText->SetText(std::to_string(save->buildingCount()));
    dpsText->SetText(save->dpsExceptCardEffect.ToString());
    bossKillText->SetText(std::to_string(save->bossIndex));
    torvanaxKillText->SetText(std::to_string(save->torvanaxIndex));
    ShowDefeat(save->defeat);
    if (save->defeat) {
        // When both could attack, a ready Torvanax goes before the next boss.
        const std::string& monsterID = save->isTorvanaxReady ? save->nextTorvanaxID : save->nextBossID;
        monsterImage->SetSprite(GlobalUI::Instance().GetSprite_MonsterIcon(monsterID + "_Icon"));
    }
}

void SelectCityPanel::ShowProgress(bool shown) {
    infoObject->SetActive(shown);
    buildingInfoObject->SetActive(shown);
    eventInfoObject->SetActive(!shown);
}

void SelectCityPanel::ShowDefeat(bool isDefeat) {
    // Works for sprites and colours alike; the calls pass the normal look first and the defeat
    // look second.
    const auto look = [isDefeat](auto normal, auto defeat) { return isDefeat ? defeat : normal; };
    cityFrameImage->SetSprite(look(cityFrameSprite, defeatCityFrameSprite));
    stageFrameImage->SetSprite(look(stageFrameSprite, defeatStageFrameSprite));
    infoFrameImage->SetSprite(look(infoFrameSprite, defeatInfoFrameSprite));
    // The one frame a scene may leave out, so it alone is tested.
    if (infoBackFrameImage) infoBackFrameImage->SetSprite(look(infoBackFrameSprite, defeatInfoBackFrameSprite));
    infoRightFrameImage->SetSprite(look(infoRightFrameSprite, defeatInfoRightFrameSprite));
    cityNameText->color = look(cityNameColor, cityNameDefeatColor);
    stageNameText->color = look(stageNameColor, stageNameDefeatColor);
    stageText->color = look(stageTextColor, stageTextDefeatColor);
    buildingNameText->color = look(buildingNameColor, buildingNameDefeatColor);
    buildingText->color = look(buildingColor, buildingDefeatColor);
    dpsNameText->color = look(dpsTextColor, dpsTextDefeatColor);
    dpsText->color = look(dpsTextColor, dpsTextDefeatColor);
    enterButtonText->color = look(enterButtonTextColor, enterButtonTextDefeatColor);
    enterButtonText->SetText(GameData::Instance().GetText(isDefeat ? "Retry" : "Enter"));
    killInfoObject->SetActive(!isDefeat);
    underAttackObject->SetActive(isDefeat);
}

void SelectCityPanel::EnterCity() {
    if (m_CityID == MetaData::k_CityID_Rio) return EnterEvent();
    if (m_CityID == Save().currentCityID()) {
        // The battle goes on where it was, under a fade.
        SceneLoader::Instance().FadeOutAndIn({this, [] { HQManager::Instance().ShowHQ(false); }});
        return;
    }
    HQManager::Instance().cityListPanel->ClearTarget();
    InGameManager::ChangeCity(m_CityID);
}

// The device clock could be set to any day, so the way in asks the network.
void SelectCityPanel::EnterEvent() {
    TimeManager::Instance().PauseAll();
    GlobalUI::Instance().ShowCommonLoadingUI();
    // The pause and the loading screen are undone before the answer is looked at, so neither
    // outcome of the check leaves them on.
    TimeUtils::TryGetNetworkUtcTimeAsync([](std::optional<DateTime> now) {
        TimeManager::Instance().ResumeAll();
        GlobalUI::Instance().HideCommonLoadingUI();
        // An empty time fails first, so it is never read. No time and a closed event both end in
        // the popup.
        if (now && Save().specialStage().IsOpenedServer(*now)) {
            SceneLoader::Instance().GotoBrazil();
        } else {
            GlobalUI::Instance().ShowCommonNetworkErrorPopup();
        }
    });
}

void SelectCityPanel::OnTouchBackground() {
    // During a tutorial the tap is ignored and the target stays selected.
    if (!TutorialManager::Instance().isRunning()) HQManager::Instance().cityListPanel->ClearTarget();
}
