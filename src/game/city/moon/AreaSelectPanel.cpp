/*
 * Shows one row of the area table, coloured by whether the save holds enough settlers. Init looks
 * the row up, paints the panel and only then activates it. The start button and a touch on the
 * background both end in clearing the world map's target.
 */
#include "game/city/moon/AreaSelectPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/hq/HQManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(AreaSelectPanel)

void AreaSelectPanel::OnCreated() {
    startButton->onClick.Add(this, &AreaSelectPanel::StartArea);
}

void AreaSelectPanel::Init(std::string areaID) {
    m_AreaID = std::move(areaID);
    // The table keeps ownership of the row and this is only a pointer into it. An id the table
    // lacks makes at() throw.
    m_Data = GameData::Instance().areas.at(m_AreaID).get();
    // Exactly the required number is enough: 50 settlers for a requirement of 50 light the panel,
    // 49 leave it grey.
    UpdateUI(Save().settler() >= m_Data->requiredSettler);
    SetActive(true);
}

void AreaSelectPanel::UpdateUI(bool value) {
    if (!m_Data) return;
    areaName->SetText(GameData::Instance().GetText(m_Data->nameTextID));
    peopleCountText->SetText(std::to_string(m_Data->requiredSettler));
    maxRewardText->SetText(std::to_string(m_Data->rewardMin));
    // With no sprite set for the state, the frame keeps the picture it has.
    if (SpritePtr frame = value ? areaActiveSprite : areaDeactiveSprite) areaFrameImage->SetSprite(std::move(frame));
    areaName->color = value ? activeAreaFontColor : deactiveFontColor;
    peopleImage->color = value ? activePeopleImageColor : deactiveFontColor;
    peopleCountText->color = value ? activePeopleFontColor : deactivePeopleFontColor;
    maxRewardText->color = value ? activePeopleFontColor : deactiveFontColor;
    maxText->color = value ? activeMaxFontColor : deactiveFontColor;
    buttonText->SetActive(value);
    startButton->SetInteractable(value);
}

// The runs themselves start from the area's card, after the network has told the time.
void AreaSelectPanel::StartArea() {
    HQManager::Instance().cityListPanel->ClearTarget();
}

void AreaSelectPanel::OnTouchBackground() {
    HQManager::Instance().cityListPanel->ClearTarget();
}
