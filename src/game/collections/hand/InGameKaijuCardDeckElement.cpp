/*
 * Draws one deck slot as a card face or a card back and refreshes it on a timer. Init sets the
 * card and draws at once; the routine started in OnEnabled then repeats UpdateUI, so changes in
 * mana, cool time or ownership show without an event.
 */
#include "game/collections/hand/InGameKaijuCardDeckElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/buffs/Mana.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/widgets/ImageProgressBar.h"

DEFINE_COMPONENT(InGameKaijuCardDeckElement)

void InGameKaijuCardDeckElement::Init(const std::string& cardID) {
    m_CardID = cardID;
    // An empty id leaves no record, which UpdateUI shows as the back of a card.
    m_Save = cardID.empty() ? nullptr : Save().GetKaijuCard(cardID);
    UpdateUI();
}

void InGameKaijuCardDeckElement::OnEnabled() {
    StartRoutine(UpdateCoro());
}

Routine InGameKaijuCardDeckElement::UpdateCoro() {
    // Mana and cool time change every frame, but a second's lag in the dock is not worth a look each frame.
    while (true) {
        UpdateUI();
        co_await Seconds(updatePeriod);
    }
}

void InGameKaijuCardDeckElement::UpdateUI() {
    if (!m_Save || !m_Save->own()) return ShowBack();
    const KaijuCardData& data = m_Save->data();
    const CardGradeMaterial& material = CardUI::MaterialOf(materials, data.gradeID);
    cardBack->SetActive(false);
    faceObject->SetActive(true);
    costText->SetText(std::to_string(data.cost));
    frontImage->SetSprite(GlobalUI::Instance().GetSprite_Card(m_CardID));
    frontImage->look = material.cardOwn;
    frameImage->SetSprite(material.frame);
    stars->SetValue(m_Save->grade().star);

    // Mana is asked for only if its instance exists; without one the card is dimmed. Mana equal to
    // the cost is enough: a card costing 5 lights up at 5 mana, provided its cool time has run
    // down to 0.
    const bool playable = Mana::hasInstance() && Mana::Instance().mana() >= data.cost && m_Save->coolTime <= 0;
    const Color color = playable ? enableColor : disableColor;
    costText->color = color;
    frontImage->color = color;
    frameImage->color = color;
    for (const Ref<Image>& star : stars->Object().GetAllInChildren<Image>()) {
        star->color = color;
        star->look = material.imageOwn;
    }
}

void InGameKaijuCardDeckElement::ShowBack() {
    cardBack->SetActive(true);
    faceObject->SetActive(false);
}
