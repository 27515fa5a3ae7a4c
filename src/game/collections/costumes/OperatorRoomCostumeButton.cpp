/*
 * Shows one costume as worn, owned or locked, all read from the save. A tap wears the costume if
 * it is owned, then reports its id to the callback given in Init.
 */
#include "game/collections/costumes/OperatorRoomCostumeButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(OperatorRoomCostumeButton)

void OperatorRoomCostumeButton::Init(std::string id, std::function<void(const std::string&)> onClick) {
    // The callback doubles as the sign that the listener is in place: a repeated Init must not add
    // a second one, or one tap would count twice.
    if (!m_OnClick) button->onClick.Add(this, &OperatorRoomCostumeButton::OnClick);
    // The scene names each button's costume; the room hands them out in the same order.
    if (costumeID.empty()) costumeID = std::move(id);
    image->SetSprite(GlobalUI::Instance().GetSprite(costumeID));
    lockImage->SetActive(!Save().costumes().contains(costumeID));
    m_OnClick = std::move(onClick);
    UpdateUI();
}

void OperatorRoomCostumeButton::OnClick() {
    if (!IsValidCostumeID(costumeID)) return;
    // Worn before the callback runs, as the room reads the current costume and its level from the
    // save.
    if (Save().costumes().contains(costumeID)) Save().ApplyCostume(costumeID);
    if (m_OnClick) m_OnClick(costumeID);
}

bool OperatorRoomCostumeButton::IsValidCostumeID(const std::string& id) {
    return !id.empty() && GameData::Instance().costumes.contains(id);
}

void OperatorRoomCostumeButton::UpdateUI() {
    disableImage->SetActive(costumeID != Save().currentCostumeID());
}
