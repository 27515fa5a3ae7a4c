/*
 * Adds up the weights of the lotteries that a pack draws, star by star, and shows each star's
 * share as a percentage on its own line. Shares are taken from the total, so the chances need not
 * add up to a fixed number, but every table has to use the same scale. While the table is open,
 * the back key closes it.
 */
#include "game/shop/panels/CardPackProbabilityTable.h"

#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/core/StringUtils.h"
#include "game/shop/panels/CardPackProbabilityTableItem.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(CardPackProbabilityTable)

std::vector<std::pair<int, double>> CardPackProbabilityTable::GradeProbabilityMap(const ShopData& product) {
    const GameData& data = GameData::Instance();
    std::vector<std::pair<int, double>> weights;
    const auto weightOf = [&weights](int star) -> double* {
        for (auto& [each, weight] : weights)
            if (each == star) return &weight;
        return nullptr;
    };
    // Each star is listed once, with weight 0, before anything is added. The sum below
    // dereferences weightOf without a check, and that holds only because its grades come from this
    // same table.
    for (const auto& [id, grade] : data.kaijuCardGrades)
        if (!weightOf(grade->star)) weights.emplace_back(grade->star, 0.0);
    const auto pack = data.cardPacks.GetOrDefault(product.cardPackID);
    if (!pack) return weights;
    for (const auto& [tableID, count] : pack->rewardMap) {
        const auto table = data.cardPackRewards.GetOrDefault(tableID);
        if (!table || !table->useProbabilityTable) continue;
        for (size_t index = 0; index < table->rewardTypes.size() && index < table->chances.size(); ++index) {
            const auto grade = data.kaijuCardGrades.GetOrDefault(table->rewardTypes[index]);
            // A table drawn twice counts twice: a chance of 30 with a count of 2 adds 60 to its
            // star.
            if (grade) *weightOf(grade->star) += static_cast<double>(table->chances[index]) * count;
        }
    }
    return weights;
}

void CardPackProbabilityTable::Init(const ShopData& product) {
    SetActive(true);
    ApplicationManager::Instance().CancelBackKeyEvent({this, &CardPackProbabilityTable::ClosePanel});
    ApplicationManager::Instance().SetBackKeyEvent({this, &CardPackProbabilityTable::ClosePanel});
    const auto pack = GameData::Instance().cardPacks.GetOrDefault(product.cardPackID);
    titleText->SetText(FormatGameText("HQ_Shop_Probability", pack ? ToGameText(pack->nameTextID) : std::string()));
    const auto weights = GradeProbabilityMap(product);
    double sum = 0;
    for (const auto& [star, weight] : weights) sum += weight;
    for (size_t index = 0; index < items.size(); ++index) {
        if (index >= weights.size()) {
            items[index]->SetActive(false);
            continue;
        }
        const bool isLast = index + 1 == weights.size();
        // Weights of 30, 60 and 10 give 30%, 60% and 10%. With no weights at all, the last grade
        // gets 100 and the others 0, which hides their lines.
        const double probability = sum > 0 ? weights[index].second / sum * 100 : (isLast ? 100.0 : 0.0);
        items[index]->Init(weights[index].first, probability);
    }
}

void CardPackProbabilityTable::ClosePanel() {
    SetActive(false);
    ApplicationManager::Instance().CancelBackKeyEvent({this, &CardPackProbabilityTable::ClosePanel});
}
