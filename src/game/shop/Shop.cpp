#include "game/shop/Shop.h"

#include "engine/os/Random.h"
#include "game/tables/GameData.h"

std::optional<std::vector<std::string>> Shop::GenerateCardPackReward(std::string_view cardPackID) {
    if (!GameData::Instance().isLoaded()) return std::nullopt;
    const auto pack = GameData::Instance().cardPacks.GetOrDefault(cardPackID);
    if (!pack) return std::nullopt;
    std::vector<std::string> rewards;
    for (const auto& [rewardTableID, count] : pack->rewardMap) {
        for (int draw = 0; draw < count; ++draw) {
            std::string reward = GenerateReward(rewardTableID);
            if (!reward.empty()) rewards.push_back(std::move(reward));
        }
    }
    return rewards;
}

std::string Shop::GenerateReward(std::string_view rewardTableID) {
    if (!GameData::Instance().isLoaded()) return {};
    const auto table = GameData::Instance().cardPackRewards.GetOrDefault(rewardTableID);
    if (!table || table->rewardTypes.empty()) return {};
    const int index = RandomChoice(table->chances, table->totalChance);
    return table->rewardTypes.at(static_cast<size_t>(std::min(index, static_cast<int>(table->rewardTypes.size()) - 1)));
}

int Shop::RandomChoice(std::span<const float> chances, float total) {
    const auto drawn = static_cast<float>(static_cast<double>(Random::Game().Value()) * static_cast<double>(total));
    float sum = 0;
    for (size_t index = 0; index < chances.size(); ++index) {
        sum += chances[index];
        if (sum > drawn) return static_cast<int>(index);
    }
    return static_cast<int>(chances.size()) - 1;
}
