/*
 * Binds a view to a card's table row and its save record, then draws both into whichever elements
 * the view has. Init stores the two and calls UpdateUI, which also runs whenever the view is
 * enabled. UpdateUI paints what the table gives, then splits: without a record it ends in
 * Deactivate, with one it goes through Activate and draws level and progress. Both meet in
 * SetUsable, which tints the elements and then applies the grade's looks through UpdateMaterials.
 * While m_CardID is empty no card is bound, and UpdateUI does nothing.
 */
#include "game/collections/CardUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/widgets/ImageProgressBar.h"

DEFINE_COMPONENT(CardUI)

namespace {

// These skip an element that the view does not have.

template <class Element>
void Show(const Ref<Element>& element, bool show) {
    if (element) element->SetActive(show);
}

void Write(const Ref<Text>& label, std::string_view text) {
    if (label) label->SetText(text);
}

void Paint(const Ref<Image>& image, SpritePtr sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

void Count(const Ref<ImageProgressBar>& bar, int value) {
    if (bar) bar->SetValue(value);
}

}  // namespace

void CardUI::Init(const std::string& cardID, Handler<std::string> onClick, bool showExp) {
    if (cardID.empty()) return;
    const RowPtr<KaijuCardData> data = GameData::Instance().kaijuCards.GetOrDefault(cardID);
    if (!data) {
        // A pooled view may have shown a card before: its refresh must not bring that card back.
        m_CardID.clear();
        m_Data = nullptr;
        m_Save = nullptr;
        ShowPictureOnly(cardID);
        return;
    }
    m_CardID = cardID;
    m_Data = data;
    m_Save = Save().GetKaijuCard(cardID);
    m_ShowExp = showExp;
    // A view can be bound again to another card, so the former handler goes first; otherwise one
    // click would report both ids.
    if (const Ref<Button> button = Get<Button>()) {
        button->onClick.Clear();
        button->onClick.Add([onClick, cardID] { onClick(cardID); });
    }

    ShowCardParts(true);
    Show(expSlider, showExp);
    Show(newImage, Save().ContainsKaijuCardNewMark(cardID));
    if (newImage) Show(newCodexObject, !data->monsterType.empty());
    ShowBuffTarget(targetImage1, data->applyTarget);
    ShowBuffTarget(targetImage2, data->applyTarget2);
    UpdateUI();
}

void CardUI::ShowPictureOnly(const std::string& spriteID) {
    Paint(frontImage, GlobalUI::Instance().GetSprite_Card(spriteID));
    // The look of the last card's grade would otherwise stay on a picture that has no grade.
    if (frontImage) frontImage->look = {};
    ShowCardParts(false);
    Show(expSlider, false);
    Count(stars, 0);
}

void CardUI::ShowCardParts(bool show) {
    Show(trimObject, show);
    for (const auto& text : {costText, levelText, expText}) Show(text, show);
}

void CardUI::ShowBuffTarget(const Ref<Image>& image, const std::string& target) {
    Show(image, !target.empty());
    if (target.empty()) return;
    Paint(image, GlobalUI::Instance().GetSprite(MetaData::k_AssetBundle_BuffTargetSpritePrefix + target));
}

void CardUI::UpdateUI() {
    if (m_CardID.empty()) return;
    Paint(frontImage, GlobalUI::Instance().GetSprite_Card(m_CardID));
    Write(costText, std::to_string(m_Data->cost));
    Count(stars, m_Data->grade()->star);

    // A card bound before the player had it has no record yet, so each refresh looks again until
    // one turns up. This comes before UpdateCity and SetEvolutionCard, which both read m_Save.
    if (!m_Save) m_Save = Save().GetKaijuCard(m_CardID);
    UpdateCity();
    SetEvolutionCard();
    if (!m_Save) {
        Deactivate();
        Write(levelText, "");
        return;
    }

    Activate();
    ShowLevel(m_Save->level);
    const int maxExp = m_Save->maxExp();
    // At the top level the bar is drawn full, whatever exp the record holds, and a word replaces
    // the numbers.
    if (m_Save->isMaxLevel()) {
        ShowExp(static_cast<float>(maxExp), maxExp, ToGameText(MetaData::k_TextID_Max));
    } else {
        ShowExp(static_cast<float>(m_Save->exp), maxExp, Format("{0:N0}/{1:N0}", m_Save->exp, maxExp));
    }
    Show(arrow, m_Save->own() && m_Save->canEnchant());
}

void CardUI::ShowLevel(int level) {
    Write(levelText, Format("Lv. {0:N0}", level));
}

void CardUI::ShowExp(float exp, int maxExp, std::string_view text) {
    Write(expText, text);
    if (!expSlider) return;
    expSlider->SetRange(0, static_cast<float>(maxExp));
    expSlider->SetValue(exp);
}

void CardUI::UpdateCity() {
    const bool isInDeck = m_Save && !m_Save->cityID.empty();
    Show(cityObject, isInDeck);
    if (!isInDeck) return;
    const CityData& city = *GameData::Instance().cities.at(m_Save->cityID);
    Paint(flagImage, GlobalUI::Instance().GetSprite(city.countryCode));
    Write(cityCodeText, city.cityCode);
}

void CardUI::SetEvolutionCard() {
    Show(evolutionMarkOff, m_Data->isEvolutionCard());
    Show(evolutionMarkOn, m_Data->isEvolutionCard());
    const KaijuCardEvolutionData* step = m_Save ? m_Save->evolutionData() : nullptr;
    Count(evolutionMarkOff, static_cast<int>(m_Data->evolutionList.size()));
    // Without a step from the record the card counts as being at step 1: an evolution list of 3
    // then sets evolutionMarkOff to 3 and evolutionMarkOn to 1.
    Count(evolutionMarkOn, step ? step->step : 1);
}

void CardUI::Activate() {
    // Deactivate hides the bar, so it comes back here, but just for a view whose Init asked for
    // it.
    Show(expSlider, m_ShowExp);
    SetUsable(true);
}

void CardUI::Deactivate() {
    Show(expSlider, false);
    Show(arrow, false);
    SetUsable(false);
}

void CardUI::SetUsable(bool isUsable) {
    if (const Ref<Button> button = Get<Button>()) button->SetInteractable(isUsable);
    const Color tint = isUsable ? enableColor : disableColor;
    for (const auto& image : {frontImage, frameImage}) {
        if (image) image->color = tint;
    }
    for (const auto& text : {costText, levelText}) {
        if (text) text->color = tint;
    }
    for (const auto& image : SmallImages()) image->color = tint;
    UpdateMaterials();
}

void CardUI::UpdateMaterials() {
    if (!m_Data) return;
    const CardGradeMaterial& material = MaterialOf(materials, m_Data->gradeID);
    const auto byState = [this](const Look& own, const Look& notOwn, const Look& notFound) {
        // The record is tested first, since own() needs one to be asked of: no record gives the
        // not-found look, and a record decides between the other two.
        if (!m_Save) return notFound;
        return m_Save->own() ? own : notOwn;
    };
    const Look imageLook = byState(material.imageOwn, material.imageNotOwn, material.imageNotFound);

    if (frontImage) frontImage->look = byState(material.cardOwn, material.cardNotOwn, material.cardNotFound);
    Paint(frameImage, material.frame);
    if (frameImage) frameImage->look = imageLook;
    for (const auto& image : SmallImages()) image->look = imageLook;
    Show(notFoundImage, !m_Save);
}

// The grade's position in its table is the index into the list, so the third grade takes
// materials[2]. An id that the table lacks runs the index on to the table's size, where at()
// throws if the list is no longer than the table.
const CardGradeMaterial& CardUI::MaterialOf(const std::vector<CardGradeMaterial>& materials, std::string_view gradeID) {
    size_t index = 0;
    for (const auto& [id, grade] : GameData::Instance().kaijuCardGrades) {
        if (id == gradeID) break;
        ++index;
    }
    return materials.at(index);
}

std::vector<Ref<Image>> CardUI::SmallImages() const {
    std::vector<Ref<Image>> images{targetImage1, targetImage2};
    // Callers use these images without a check, so absent ones are dropped here.
    std::erase_if(images, [](const Ref<Image>& image) { return !image; });
    for (const auto& bar : {stars, evolutionMarkOff, evolutionMarkOn}) {
        if (bar) std::ranges::copy(bar->Object().GetAllInChildren<Image>(), std::back_inserter(images));
    }
    return images;
}
