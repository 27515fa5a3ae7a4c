/*
 * Makes the catalogue's tiles when the panel is first enabled and fills one shared detail view for
 * the tile that is clicked. Each tile gets a reference to this panel and calls SelectCard with its
 * id; tiles refresh themselves, so the panel does not rebuild them.
 */
#include "game/collections/catalogue/KaijuCardCollectionUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collections/catalogue/KaijuCardUI.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tables/records/KaijuCardData.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(KaijuCardCollectionUI)

void KaijuCardCollectionUI::OnEnabled() {
    if (!m_Initialized) Init();
}

// Does not test m_Initialized itself, so a second direct call would add a second set of tiles.
void KaijuCardCollectionUI::Init() {
    m_Initialized = true;
    for (const std::string& cardID : GameData::Instance().kaijuCards.keys()) {
        const Ref<KaijuCardUI> tile = Instantiate<KaijuCardUI>(kaijuCardPrefab, grid.Get());
        tile->Object().SetName(cardID);
        tile->Init(cardID, *this);
    }
}

void KaijuCardCollectionUI::SelectCard(const std::string& cardID) {
    const std::shared_ptr<KaijuCardSave> card = Save().GetKaijuCard(cardID);
    // Without a record there is no level or skill to show, and the detail stays as it was.
    if (!card) return;
    detailImage->SetSprite(GlobalUI::Instance().GetSprite_Card(cardID));
    detailCostText->SetText(std::to_string(card->data().cost));
    detailTitleText->SetText(card->nameText());
    detailInfoTitleText->SetText(card->nameText());
    detailDescriptionText->SetText(card->skillText());
    detailView->SetActive(true);
}

void KaijuCardCollectionUI::HideDetail() {
    detailView->SetActive(false);
}
