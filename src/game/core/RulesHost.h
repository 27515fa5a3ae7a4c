#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/GameLanguage.h"
#include "game/core/NumberSet.h"

/// Everything that the rules need from the features above them. This base class is itself a host that knows nothing
/// and does nothing, so the rules run alone in tests and tools; the game installs its own at start-up.
class RulesHost {
public:
    virtual ~RulesHost() = default;

    static RulesHost& Instance();
    /// The caller keeps the host alive while it is installed. Null brings back the one that does nothing.
    static void Install(RulesHost* host);

    /// The language of the texts: English when the player's is none of the game's.
    virtual GameLanguage language() const { return GameLanguage::English; }
    /// The id of the boss on the field, or the empty text.
    virtual std::string currentMonsterID() const { return {}; }
    /// Whether a dungeon run is in its fever time, during which buffs do not run down.
    virtual bool isDungeonFeverTime() const { return false; }
    /// The kind of the enemy on the field.
    virtual bool isBossOnField() const { return false; }
    virtual bool isTorvanaxOnField() const { return false; }

    /// A hero's extra mana slots, on top of the saved maximum.
    virtual void SetExtensionMana(int /*slots*/) {}
    virtual void UpdateDungeonBuffIcons(bool /*lit*/) {}
    /// `soundMuted` covers the sounds of the interface too.
    virtual void SetMutes(bool /*musicMuted*/, bool /*soundMuted*/) {}
    /// A new game begins: forget the chosen language and restart the play-time timer.
    virtual void OnResetSave() {}

    /// A sum of one currency that came or went, for the log records.
    struct MoneyChange {
        std::string_view type;
        int64_t amount = 0;
        int64_t balanceAfter = 0;
        std::string_view reason;
    };
    /// A card or an artifact that was gained. An artifact has no grade.
    struct ItemGain {
        std::string_view type;
        std::string_view id;
        std::string grade;
        int level = 1;
        std::string_view reason;
    };
    /// A city whose hero changes. It is reported before the new hero is assigned; either id may be empty.
    struct HeroChange {
        std::string_view changeType;
        std::string_view category;
        std::string_view cityID;
        std::string_view heroBefore;
        std::string_view heroAfter;
    };

    virtual void LogUserCreate() {}
    virtual void LogCoinGet(NumberSet /*amount*/, NumberSet /*balanceAfter*/, std::string_view /*reason*/) {}
    virtual void LogGameMoneyGet(const MoneyChange& /*change*/) {}
    virtual void LogGameMoneyUse(const MoneyChange& /*change*/) {}
    virtual void LogCashMoneyGet(const MoneyChange& /*change*/) {}
    virtual void LogCashMoneyUse(const MoneyChange& /*change*/) {}
    virtual void LogItemGet(const ItemGain& /*item*/) {}
    virtual void LogPetGet(std::string_view /*heroID*/, std::string_view /*reason*/) {}
    virtual void LogHeroChange(const HeroChange& /*change*/) {}
    /// A line for the developer log.
    virtual void LogDeveloperLine(std::string_view /*line*/) {}
};
