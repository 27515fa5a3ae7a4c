/*
 * Lists, orders and shows the player's cards. A comparer index picks an entry of SortOrders() for
 * both the sorting and its name, while card views are kept by card id, so that they can be reused
 * and moved between grids.
 */
#include "game/collections/CardDeckLists.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/collections/CardSortOrders.h"
#include "game/collections/CardUI.h"
#include "game/state/SaveData.h"
#include "game/tables/records/KaijuCardData.h"

namespace {
const CardSortOrder& OrderAt(int comparerIndex) {
    // at() throws on an index out of range; a negative one becomes huge in the cast and throws
    // too.
    return SortOrders().at(static_cast<size_t>(comparerIndex));
}
}  // namespace

std::vector<std::shared_ptr<KaijuCardSave>> SortedOwnedCards(int comparerIndex) {
    std::vector<std::shared_ptr<KaijuCardSave>> owned;
    for (const auto& [id, card] : Save().GetKaijuCards()) {
        if (card->own()) owned.push_back(card);
    }
    std::ranges::sort(owned, OrderAt(comparerIndex).comparer);
    return owned;
}

int NextComparerIndex(int comparerIndex) {
    // Wraps round: with 3 orders, 0, 1 and 2 lead to 1, 2 and 0.
    return (comparerIndex + 1) % static_cast<int>(SortOrders().size());
}

const char* ComparerName(int comparerIndex) {
    return OrderAt(comparerIndex).nameTextID;
}

CardUI& CardViewOf(CardViews& views, const std::string& cardID, const Asset<Template>& prefab, SceneObject& grid) {
    // operator[] adds an empty entry for a new id, and the reference lets the new view land in the
    // map.
    Ref<CardUI>& view = views[cardID];
    if (view) return *view;
    view = Instantiate<CardUI>(prefab, &grid);
    view->Object().SetName(cardID);
    return *view;
}

void PlaceCardView(CardUI& view, SceneObject& grid, int index) {
    if (view.Object().Parent() != &grid) view.Object().SetParent(&grid);
    // Set after the parent, since the index counts among the grid's children.
    view.Object().SetSiblingIndex(index);
}

void ShowCardDetailFace(const KaijuCardSave& card, CardUI& face, Text& nameText, Text& skillText,
                        const Ref<Image>& targetImage1, const Ref<Image>& targetImage2, Widget& skillRow) {
    const KaijuCardData& data = card.data();
    face.Init(card.cardID, {}, true);
    nameText.SetText(card.nameText());
    skillText.SetText(KaijuCardSave::BuildSkillText(card.cardID, card.level));
    CardUI::ShowBuffTarget(targetImage1, data.applyTarget);
    CardUI::ShowBuffTarget(targetImage2, data.applyTarget2);
    // Comes last, once the texts and images that may change the row's size are set.
    skillRow.RebuildLayout();
}
