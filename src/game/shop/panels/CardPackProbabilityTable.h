#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

class CardPackProbabilityTableItem;
class Text;
struct ShopData;

/// A card pack's odds by star grade, from the lotteries that it draws and how often.
class CardPackProbabilityTable : public Component {
public:
    Ref<Text> titleText;
    std::vector<Ref<CardPackProbabilityTableItem>> items;

    void Init(const ShopData& product);
    void ClosePanel();
    /// Every star of the grades, in the grades' order, with the weight that the pack gives it.
    static std::vector<std::pair<int, double>> GradeProbabilityMap(const ShopData& product);

    COMPONENT(CardPackProbabilityTable, Component, FIELDS(titleText, items), ACTIONS(ClosePanel))
};
