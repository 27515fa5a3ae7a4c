/*
 * Draws one catalogue tile from the save and passes its clicks to the panel that made it. The
 * state is read afresh by Init and at each enabling, so a card won while the tile was hidden shows
 * in colour when it returns.
 */
#include "game/collections/catalogue/KaijuCardUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/collections/catalogue/KaijuCardCollectionUI.h"
#include "game/state/SaveData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(KaijuCardUI)

void KaijuCardUI::Init(const std::string& cardID, KaijuCardCollectionUI& collectionUI) {
    m_CardID = cardID;
    m_CollectionUI = &collectionUI;
    UpdateUI();
}

void KaijuCardUI::OnEnabled() {
    UpdateUI();
}

void KaijuCardUI::UpdateUI() {
    // The tile can be enabled before Init has given it an id.
    if (m_CardID.empty()) return;
    // A card ground to powder still counts as had: only one never drawn stays a shape.
    const bool isKnown = Save().ContainsKaijuCard(m_CardID);
    button->SetInteractable(isKnown);
    if (isKnown) {
        // If no picture is found, the image keeps the sprite it had.
        if (const SpritePtr picture = GlobalUI::Instance().GetSprite_Card(m_CardID)) cardImage->SetSprite(picture);
    }
    const Color tint = isKnown ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
    cardImage->color = tint;
    cardFrameImage->color = tint;
}

void KaijuCardUI::OnClick() {
    if (m_CollectionUI && button->IsInteractable()) m_CollectionUI->SelectCard(m_CardID);
}
