#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The shop's rules. For now it draws what a card pack holds; every draw is independent, with no guarantee.
class Shop {
public:
    /// The drawn reward ids in the pack's order: grades, cards or coin rewards. Nothing for a pack not in the tables.
    static std::optional<std::vector<std::string>> GenerateCardPackReward(std::string_view cardPackID);
    /// One reward id of a lottery; empty for a lottery not in the tables, or one without outcomes.
    static std::string GenerateReward(std::string_view rewardTableID);
    /// An index drawn by weight out of `total`. The last one takes what the weights leave when `total` exceeds them.
    static int RandomChoice(std::span<const float> chances, float total);
};
