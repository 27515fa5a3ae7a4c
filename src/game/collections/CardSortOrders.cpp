/*
 * Pairs each card comparer with the text id of its name in one fixed table, built on the first
 * call and shared by later ones.
 */
#include "game/collections/CardSortOrders.h"

const std::array<CardSortOrder, 5>& SortOrders() {
    static const std::array<CardSortOrder, 5> orders{{
        {KaijuCardSave::GradeComparer{}, "CardAlign_Grade"},
        {KaijuCardSave::LevelComparer{}, "CardAlign_Level"},
        {KaijuCardSave::CostComparer{}, "CardAlign_Cost"},
        {KaijuCardSave::TargetComparer{}, "CardAlign_BranchofArmy"},
        {KaijuCardSave::EnchantComparer{}, "CardAlign_Upgradeable"},
    }};
    return orders;
}
