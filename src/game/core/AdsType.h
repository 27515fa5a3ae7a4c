#pragma once

/// What a rewarded ad is watched for.
enum class AdsType {
    None,
    FreeCardPack,
    ReducedMillingColony,
    DefenseFailureReward,
    ComBack,
    SpecialCardPack,
    DestroyUFO,
    DefenseFailureBoost,
    AutoClick,
    LoginBonus,
    EventStage,
    Movie,
    ReducedFreeCardPack,
    OpenAd,
};
