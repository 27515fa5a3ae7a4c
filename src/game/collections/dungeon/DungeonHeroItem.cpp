/*
 * Draws one hero tile and passes its tap to the popup, which owns the choice and calls Refresh
 * with it whenever it changes.
 */
#include "game/collections/dungeon/DungeonHeroItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/collections/dungeon/DungeonHeroSelectPopup.h"
#include "game/state/SaveData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(DungeonHeroItem)

void DungeonHeroItem::Init(std::string heroID, DungeonHeroSelectPopup& popup) {
    m_HeroID = std::move(heroID);
    m_DungeonHeroSelectPopup = &popup;
    heroImage->SetSprite(GlobalUI::Instance().GetSprite_Hero(m_HeroID));
}

void DungeonHeroItem::Refresh(const std::string& selectedHeroID) {
    const bool owned = Save().ContainsHero(m_HeroID);
    // Ownership is read anew at each refresh. Without it the button takes no taps, so a hero not
    // owned cannot be chosen here.
    Get<Button>()->SetInteractable(owned);
    deactiveObject->SetActive(!owned);
    selectedObject->SetActive(owned && m_HeroID == selectedHeroID);
}

void DungeonHeroItem::OnClick() {
    if (m_DungeonHeroSelectPopup) m_DungeonHeroSelectPopup->SelectHero(m_HeroID);
}
