/*
 * Maps each record type to its JSON keys through the Describe overloads, which the compiler picks
 * by type. A reader or writer passes itself as `field` and receives a key and a reference to the
 * member for each stored value. RecordOf also accepts const records, so a writer can work on a
 * const save while a reader gets references it can fill. A member that is itself a record is
 * passed whole, and `field` has to call Describe on it in turn: a shop becomes an object holding
 * four others.
 */
#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "game/state/SaveData.h"

/// The record type, const or not.
template <class Actual, class Record>
concept RecordOf = std::same_as<std::remove_const_t<Actual>, Record>;

/// Marks a text that is stored as null while it is empty.
template <class Text>
struct NullWhenEmpty {
    // A reference, so a text that is read lands in the record itself. For a const record, Text is
    // deduced as const.
    Text& text;
};

/// The stored form of every record: its JSON keys, in the order written. The reader and the writer both pass
/// themselves as `field`, so the two cannot drift apart. A key that is absent reads as its type's zero value.
///
/// Saves in the wild hold these keys. Never rename one, not even the three that end in a blank or a tab.
struct SaveFormat {
    // An amount is stored as its two raw parts, so it comes back without being parsed from a
    // display text.
    static void Describe(auto& field, RecordOf<NumberSet> auto& amount) {
        field("number", amount.number);
        field("notation", amount.notation);
    }

    static void Describe(auto& field, RecordOf<CoreSave> auto& core) {
        field("coin", core.coin);
        field("accumulCoin", core.accumulCoin);
        field("rodadPaid", core.rodadPaid);
        field("rodadBonus", core.rodadBonus);
        field("exp", core.exp);
        field("level", core.level);
        field("timeShard", core.timeShard);
        field("survivor", core.survivor);
        field("settler", core.settler);
        field("totalCitizen", core.totalCitizen);
        field("moonstone", core.moonstone);
        field("maxMana", core.maxMana);
        field("curMana", core.curMana);
        field("powder", core.powder);
        field("currentCityID", core.currentCityID);
        field("uid", core.uid);
        field("daily", core.daily);
        field("expireTimes", core.expireTimes);
        field("lastArtifactCost", core.lastArtifactCost);
        field("specialStage", core.specialStage);
        field("ticket", core.ticket);
        field("currentCostumeID", core.currentCostumeID);
        field("ticketReceiveTime", core.ticketReceiveTime);
    }

    // Uses the private members directly, as a friend. The accessors are not const and may start a
    // new day, which writing a save must not do. The expiry is stored too, so a later session can
    // tell that the counters are stale.
    static void Describe(auto& field, RecordOf<DailyResetSave> auto& daily) {
        field("expireTime", daily.m_ExpireTime);
        field("autoClick", daily.m_AutoClick);
        field("areaBoostAdWatchCount", daily.m_AreaBoostAdWatchCount);
    }

    static void Describe(auto& field, RecordOf<AutoClickSave> auto& autoClick) {
        field("exp", autoClick.m_Exp);
        field("level", autoClick.m_Level);
        field("finishTime", autoClick.finishTime);
    }

    // The length of the window is not stored. It comes from the constant table, so changing that
    // constant also moves the end of windows already saved.
    static void Describe(auto& field, RecordOf<SpecialStageSave> auto& stage) {
        field("openTimeUtcServer", stage.openTimeUtcServer);
        field("openTimeUtcClient", stage.openTimeUtcClient);
        field("clear", stage.clear);
    }

    static void Describe(auto& field, RecordOf<WqzNetSave> auto& offerwall) { field("balance", offerwall.balance); }

    static void Describe(auto& field, RecordOf<GameInfoSave> auto& info) {
        field("userId", info.userId);
        // Passed as an enum, so its stored form is up to `field`. Renaming or reordering the
        // values of RateUs may change what existing saves mean.
        field("rateUs", info.rateUs);
        field("isDeclinedLogin", info.isDeclinedLogin);
        field("totalPlayTime", info.totalPlayTime);
        field("lastLoginTime", info.lastLoginTime);
        field("lastCloudSave", info.lastCloudSave);
        field("lastCloudLoad", info.lastCloudLoad);
        field("forceAssetBundleDown", info.forceAssetBundleDown);
        field("saveVersionNumber", info.saveVersionNumber);
    }

    // An absent key reads as false, so a switch added here starts turned off in older saves,
    // although a new game turns the switches on.
    static void Describe(auto& field, RecordOf<OptionSave> auto& options) {
        field("soundOn", options.soundOn);
        field("musicOn", options.musicOn);
        field("isLocalNotification", options.isLocalNotification);
        field("vibration", options.vibration);
    }

    static void Describe(auto& field, RecordOf<CitySave> auto& city) {
        field("cityID", city.cityID);
        field("phase", city.phase);
        field("stage", city.stage);
        field("isTorvanaxReady", city.isTorvanaxReady);
        field("isTorvanaxSpawn", city.isTorvanaxSpawn);
        field("monsterHP", city.monsterHP);
        // The other half of the link is each card's cityID. Both are stored, so they must agree
        // when the save is written; KaijuCardSave::SetCity changes the two together.
        field("kaijuCardIDList", city.kaijuCardIDList);
        field("buildings", city.buildings);
        field("nextBossID", city.nextBossID);
        field("nextTorvanaxID", city.nextTorvanaxID);
        field("lastBuildingID", city.lastBuildingID);
        field("lastActionTime", city.lastActionTime);
        field("defeat", city.defeat);
        field("waveIndex", city.waveIndex);
        field("bossIndex", city.bossIndex);
        field("torvanaxIndex", city.torvanaxIndex);
        field("dpsExceptCardEffect", city.dpsExceptCardEffect);
        field("missions", city.missions);
        field("boostLevel", city.boostLevel);
        // The blank is part of the key, here and in the next line. Trimming it would make existing
        // saves read as zero, and the next write would lose the old value.
        field("supportingMoneyReceived ", city.supportingMoneyReceived);
        field("boostReceived ", city.boostReceived);
    }

    static void Describe(auto& field, RecordOf<BuildingSave> auto& building) {
        field("buildingID", building.buildingID);
        field("buildingIndex", building.buildingIndex);
        field("level", building.level);
        field("grade", building.grade);
        field("reward", building.reward);
        field("speed", building.speed);
        field("cost", building.cost);
        field("startTime", building.startTime);
        field("nextBoostID", building.nextBoostID);
        field("boostIDList", building.boostIDList);
    }

    // Goal and reward are stored rather than looked up again, so a mission keeps its terms when
    // the table changes, and cleared() works even for one that has left the table.
    static void Describe(auto& field, RecordOf<MissionSave> auto& mission) {
        field("missionID", mission.missionID);
        field("value", mission.value);
        field("goal", mission.goal);
        field("rewardValue", mission.rewardValue);
        field("rewarded", mission.rewarded);
    }

    // The cool-down is left out, so it does not survive a restart. An absent exp or level reads as
    // 0, not as the 1 that a new card starts with.
    static void Describe(auto& field, RecordOf<KaijuCardSave> auto& card) {
        field("cardID", card.cardID);
        field("exp", card.exp);
        field("level", card.level);
        field("cityID", card.cityID);
    }

    // The link to the scene's Stats is not stored, as it means nothing in another session. A
    // loaded hero has no bonus applied until AddEffect runs.
    static void Describe(auto& field, RecordOf<HeroSave> auto& hero) {
        field("heroID", hero.heroID);
        field("level", hero.level);
        field("cityID", hero.cityID);
    }

    static void Describe(auto& field, RecordOf<CostumeSave> auto& costume) {
        field("costumeID", costume.costumeID);
        field("level", costume.level);
    }

    static void Describe(auto& field, RecordOf<ArtifactSave> auto& artifact) {
        field("artifactID", artifact.artifactID);
        field("level", artifact.level);
        field("usedTimeShard", artifact.usedTimeShard);
    }

    static void Describe(auto& field, RecordOf<DungeonSave> auto& dungeon) {
        // The position in the list is the slot, so empty ids must be written too: dropping one
        // would shift the cards behind it.
        field("kaijuCardIDList", dungeon.kaijuCardIDList);
        field("buffIDList", dungeon.buffIDList);
        field("heroID", dungeon.heroID);
        field("level", dungeon.level);
    }

    static void Describe(auto& field, RecordOf<AchievementSave> auto& achievement) {
        field("achievementID", achievement.achievementID);
        field("step", achievement.step);
        field("value", achievement.value);
        field("goal", achievement.goal);
    }

    static void Describe(auto& field, RecordOf<AreaSave> auto& area) {
        field("isReceiveReward", area.isReceiveReward);
        field("lastActionTime", area.lastActionTime);
    }

    static void Describe(auto& field, RecordOf<LoginBonusSave> auto& bonus) {
        field("stampIndex", bonus.stampIndex);
        // The tab belongs to the key. Without it the stored time would be missed, and CanTakeStamp
        // could allow a second stamp on the same day.
        field("lastStampTime\t", bonus.lastStampTime);
    }

    static void Describe(auto& field, RecordOf<MailItem> auto& mail) {
        field("title", mail.title);
        // Saved as text, so mails already waiting depend on the currency names staying the same.
        field("type", mail.type);
        field("value", mail.value);
        field("getTime", mail.getTime);
        field("guid", mail.guid);
    }

    static void Describe(auto& field, RecordOf<ShopSave> auto& shop) {
        field("free", shop.free);
        field("today", shop.today);
        field("limited", shop.limited);
        field("monthlyLimited", shop.monthlyLimited);
    }

    static void Describe(auto& field, RecordOf<FreeShopSave> auto& free) {
        field("purchasedCount", free.purchasedCount);
        // The lower-case "time" in this key and the next differs from "expireTime" in other
        // records, and has to stay that way for existing saves.
        field("expiretime", free.expiretime);
        field("resetPurchasedtime", free.resetPurchasedtime);
        field("expireType", free.expireType);
    }

    static void Describe(auto& field, RecordOf<TodaySpecial> auto& today) {
        // An empty id means that no card is on offer, and is stored as null instead of an empty
        // text.
        field("cardId", NullWhenEmpty{today.cardId});
        field("expireTime", today.expireTime);
        field("purchasedCount", today.purchasedCount);
    }

    // Keyed by product id. A product never bought has no entry and counts as 0.
    static void Describe(auto& field, RecordOf<LimitedPackage> auto& limited) {
        field("purchasedCountsForProducts", limited.purchasedCountsForProducts);
    }

    static void Describe(auto& field, RecordOf<MonthlyLimitedPackage> auto& monthly) {
        field("purchasedInfoForProducts", monthly.purchasedInfoForProducts);
    }

    // The count means nothing without its month: RemainCountInMonth ignores it when the months
    // differ. Month 0 matches no calendar month, so an empty entry counts as nothing bought.
    static void Describe(auto& field, RecordOf<MonthlyLimitedPackage::MonthlyLimitedPackageInfo> auto& info) {
        field("count", info.count);
        field("month", info.month);
    }

    // JSON has no numbers for these, so they are stored as texts.
    static constexpr std::string_view k_Infinity = "Infinity";
    // Reading and writing must use the same spelling, sign and capitals included.
    static constexpr std::string_view k_NegativeInfinity = "-Infinity";
    // NaN is unequal even to itself, so it has to be detected with a test such as std::isnan, not
    // by comparison.
    static constexpr std::string_view k_NotANumber = "NaN";
};
