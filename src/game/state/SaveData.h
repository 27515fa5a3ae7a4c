#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Event.h"
#include "game/core/DateTime.h"
#include "game/core/NumberSet.h"
#include "game/core/OrderedMap.h"
#include "game/state/WalletOperation.h"
#include "game/state/records/AchievementSave.h"
#include "game/state/records/AreaSave.h"
#include "game/state/records/ArtifactSave.h"
#include "game/state/records/CitySave.h"
#include "game/state/records/CoreSave.h"
#include "game/state/records/CostumeSave.h"
#include "game/state/records/DungeonSave.h"
#include "game/state/records/GameInfoSave.h"
#include "game/state/records/HeroSave.h"
#include "game/state/records/KaijuCardSave.h"
#include "game/state/records/LoginBonusSave.h"
#include "game/state/records/MailItem.h"
#include "game/state/records/ShopSave.h"

/// Records by id, in the order they were gained.
template <class Record>
using RecordMap = OrderedMap<std::string, std::shared_ptr<Record>>;

/// Everything the player owns and has done, with every operation on it. Reach it as `Save()`:
///
///     Save().IncreaseCoin(reward, true, "mission");
///     Save().SaveCore();
///
/// - An operation changes memory and raises its hub events; the caller then saves the sections it touched. The few
///   that save by themselves say so. All saves of one frame reach the disk together.
/// - Amounts of zero or less are ignored, and spending does not test the balance.
/// - Records are shared-owned, so one that a scene holds outlives a reset. A lookup gives null for an unknown id.
///   Records handed out by reference (`option`, `daily`, `shop`...) keep their address for the whole run.
/// - Stored text that cannot be read is left out, and first copied to a file beside the store.
class SaveData {
public:
    using RateUs = GameInfoSave::RateUs;
    enum class MailBoxCode { ok, invalid, overcapacity };

    static SaveData& Instance() { return m_Instance ? *m_Instance : CreateInstance(); }
    static bool hasInstance() { return m_Instance != nullptr; }
    /// Forgets the state in memory, as the end of the process does. For tests and simulated restarts.
    static void DestroyInstance();

    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    /// Damage per second of the units sent by taps.
    NumberSet tapDps;
    /// Set while a tutorial runs: only the options, shop and login bonus are written. The mailbox waits with the
    /// wallet, so that a mail and what it paid are kept or lost together.
    bool ignoreSave = false;
    /// The city that the next load of the battle scene switches to.
    std::string nextCityID;
    /// The reward of the time travel just made, until it has been shown.
    int64_t timeTravelRewardTimeShard = 0;

    // Loading (SaveDataStore.cpp). Everything but Init needs the tables.

    void Init() { m_IsInitialized = true; }
    /// Loads the stored game or starts a new one; once a run.
    void LoadPrevOrSaveFirst();
    bool isLoaded() const { return m_IsLoaded; }
    bool isExistData(std::string_view key) const;
    void LoadAll();
    /// Adds the mana regained while the game was closed.
    void AfterLoadData();
    void ApplyOptions() const;
    /// Puts new-game values into the sections.
    void InitSave();
    /// Sets a store that holds a game aside, then empties it, starts a new game and writes it.
    void ResetSave();
    void DeleteAllPrefs();

    /// A section that could not be read at all and began anew; its old text is kept in `keptFile`.
    struct ResetSection {
        std::string key;
        std::filesystem::path keptFile;
    };
    /// The sections that loading had to reset, each handed over once.
    std::vector<ResetSection> TakeResetSections() { return std::exchange(m_ResetSections, {}); }

    // Saving (SaveDataStore.cpp)

    void SaveAll();
    void SaveCore();
    void SaveGameInfo();
    void SaveOptions();
    void SaveCities();
    void SaveStatistics();
    void SaveTimeTravelStatistics();
    void SaveTutorial();
    void SaveKaijuCards();
    void SaveKaijuCardNewMarks();
    void SaveArtifacts();
    void SaveArtifactNewMarks();
    void SaveAchievements();
    void SaveAreas();
    void SaveLevelRewards();
    void SaveReceiveLevelRewardCounts();
    void SaveCollection();
    void SaveShop();
    void SaveLoginBonus();
    void SaveHeros();
    void SaveHeroNewMarks();
    void SaveDungeons();
    void SaveCostumes();
    void SaveUseTimeOptions();
    void SaveWqzNet();
    void SaveMailBox();

    // The cloud payload (SaveDataStore.cpp)

    /// Every section as last loaded or saved, scrambled with `key`.
    std::string GetUnitedData(std::string_view key) const;
    /// Replaces the whole state and saves it. False, with nothing changed, when the payload or a whole section in it
    /// cannot be read.
    [[nodiscard]] bool LoadAllFromUnitedData(std::string_view encryptedData, std::string_view key);
    std::optional<GameInfoSave> ReadGameInfoFromUnitedData(std::string_view encryptedData, std::string_view key) const;

    // Game info and options

    const std::string& userId() const { return m_GameInfo.userId; }
    void SetUserId(std::string_view id) { m_GameInfo.userId = id; }
    RateUs rateUs() const { return m_GameInfo.rateUs; }
    void SetRateUs(RateUs answer) { m_GameInfo.rateUs = answer; }
    bool isDeclinedLogin() const { return m_GameInfo.isDeclinedLogin; }
    void SetIsDeclinedLogin(bool declined) { m_GameInfo.isDeclinedLogin = declined; }
    int64_t totalPlayTime() const { return m_GameInfo.totalPlayTime; }
    void SetTotalPlayTime(int64_t seconds) { m_GameInfo.totalPlayTime = seconds; }
    DateTime lastLoginTime() const { return m_GameInfo.lastLoginTime; }
    void SetLastLoginTime(DateTime time) { m_GameInfo.lastLoginTime = time; }
    DateTime lastCloudSave() const { return m_GameInfo.lastCloudSave; }
    void SetLastCloudSave(DateTime time) { m_GameInfo.lastCloudSave = time; }
    DateTime lastCloudLoad() const { return m_GameInfo.lastCloudLoad; }
    void SetLastCloudLoad(DateTime time) { m_GameInfo.lastCloudLoad = time; }
    bool forceAssetBundleDown() const { return m_GameInfo.forceAssetBundleDown; }
    void SetForceAssetBundleDown(bool force) { m_GameInfo.forceAssetBundleDown = force; }
    int saveVersionNumber() const { return m_GameInfo.saveVersionNumber; }
    void SetSaveVersionNumber(int build) { m_GameInfo.saveVersionNumber = build; }
    OptionSave& option() { return m_Options; }
    const std::string& uid() const { return m_Core.uid; }
    bool hasSayHello() const { return m_Temp.hasSayHello; }
    void SetHasSayHello(bool said) { m_Temp.hasSayHello = said; }

    // The wallet (SaveDataWallet.cpp). `skipSendEvent` is for callers that move the counter on screen themselves;
    // the `...Type` labels only reach the log records.

    /// Raised once by each operation below that changed a balance, and by the loads and resets of the wallet.
    Event<WalletOperation> onWalletOperation;
    WalletBalances balances() const;

    NumberSet coin() const { return m_Core.coin; }
    NumberSet accumulCoin() const { return m_Core.accumulCoin; }
    void IncreaseCoin(NumberSet value, bool skipSendEvent = false, std::string_view getType = {});
    void DecreaseCoin(NumberSet value, bool skipSendEvent = false);

    int64_t rodad() const { return m_Core.rodadPaid + m_Core.rodadBonus; }
    void IncreaseRodad(int64_t bonus, int64_t paid = 0, bool skipSendEvent = false, std::string_view rodadGetType = {});
    /// Spends the paid part first.
    void DecreaseRodad(int64_t value, bool skipSendEvent = false, std::string_view rodadUseType = {});
    void DecreaseALLRodad();
    /// Offerwall currency that has not been turned into premium currency yet.
    int balance() const { return m_WqzNetSave.balance; }
    void SetBalance(int value) { m_WqzNetSave.balance = value; }
    /// Saves the balance itself.
    void BalanceToRodad(int currency, std::string_view rewardType, bool skipSendEvent = false);

    int64_t moonstone() const { return m_Core.moonstone; }
    void IncreaseMoonstone(int64_t value, std::string_view getType = {});
    void DecreaseMoonstone(int64_t value, std::string_view useType = {});
    int64_t powder() const { return m_Core.powder; }
    void IncreasePowder(int64_t value);
    void DecreasePowder(int64_t value);
    int64_t timeShard() const { return m_Core.timeShard; }
    void IncreaseTimeShard(int64_t value);
    void DecreaseTimeShard(int64_t value);

    int64_t survivor() const { return m_Core.survivor; }
    void IncreaseSurvivor(int64_t value);
    void DecreaseSurvivor(int64_t value);
    int64_t settler() const { return m_Core.settler; }
    void IncreaseSettler(int64_t value);
    void DecreaseSettler(int64_t value);
    int64_t totalCitizen();

    int ticket() const { return m_Core.ticket; }
    void IncreaseTicket(int value);
    void DecreaseTicket(int value);
    void ResetTicket();
    DateTime ticketReceiveTime() const { return m_Core.ticketReceiveTime; }
    void SetTicketReceiveTime(DateTime time) { m_Core.ticketReceiveTime = time; }

    // Level, level rewards and mana (SaveDataLevel.cpp)

    int64_t exp() const { return m_Core.exp; }
    int64_t level() const { return m_Core.level; }
    static int64_t maxLevel();
    /// The total experience at which `level` is left.
    static int64_t GetExpRequiredForNextLevel(int64_t level);
    /// True when a level was gained. One call gains one level at most.
    bool IncreaseExp(int64_t value);

    void AddAllKindLevelReward(int level);
    void AddLevelReward(int level);
    const std::vector<int>& GetLevelRewards() const { return m_LevelRewards; }
    bool ContainsLevelReward(int level) const;
    void RemoveLevelReward(int level);
    const OrderedMap<int, int>& GetReceiveLevelRewardCounts() const { return m_ReceiveLevelRewardCounts; }
    int GetReceiveLevelRewardCount(int level) const;
    void AddReceiveLevelRewardCount(int level);

    float curMana() const { return m_Core.curMana; }
    void SetCurMana(float mana) { m_Core.curMana = mana; }
    int maxMana() const { return m_Core.maxMana; }
    void IncreaseMaxMana();

    // Cities (SaveDataCities.cpp)

    /// The dungeon's city during a run.
    const std::string& currentCityID() const;
    void SetCurrentCityID(std::string_view cityID);
    std::shared_ptr<CitySave> currentCity() const { return GetCity(currentCityID()); }
    std::shared_ptr<CitySave> GetCity(std::string_view cityID) const;
    bool ContainsCity(std::string_view cityID) const;
    int GetCityCount() const;
    const RecordMap<CitySave>& GetCities() const { return m_Cities; }
    void AddCity(std::string_view cityID);
    void RemoveCity(std::string_view cityID);
    NumberSet totalCityDps() const;
    int GetTotalCityStages() const;
    const std::vector<std::string>* GetCityKaijuCards(std::string_view cityID) const;

    // The current city (SaveDataCities.cpp). These throw when it has no record.

    int stage() const { return city().stage; }
    void SetStage(int stage) { city().stage = stage; }
    void IncreaseStage();
    int waveIndex() const { return city().waveIndex; }
    void SetWaveIndex(int index) { city().waveIndex = index; }
    int bossIndex() const { return city().bossIndex; }
    void SetBossIndex(int index) { city().bossIndex = index; }
    int torvanaxIndex() const { return city().torvanaxIndex; }
    void SetTorvanaxIndex(int index) { city().torvanaxIndex = index; }
    const std::string& nextBossID() const { return city().nextBossID; }
    void SetNextBossID(std::string_view id) { city().nextBossID = id; }
    const std::string& nextTorvanaxID() const { return city().nextTorvanaxID; }
    void SetNextTorvanaxID(std::string_view id) { city().nextTorvanaxID = id; }
    const std::string& lastBuildingID() const { return city().lastBuildingID; }
    void SetLastBuildingID(std::string_view id) { city().lastBuildingID = id; }
    NumberSet monsterHP() const { return city().monsterHP; }
    void SetMonsterHP(NumberSet hp) { city().monsterHP = hp; }
    bool isTorvanaxReady() const { return city().isTorvanaxReady; }
    /// Also clears `isTorvanaxSpawn`.
    void SetIsTorvanaxReady(bool ready);
    bool isTorvanaxSpawn() const { return city().isTorvanaxSpawn; }
    void SetIsTorvanaxSpawn(bool spawned) { city().isTorvanaxSpawn = spawned; }
    bool IsCurrentCityDefeated() const;
    void SetDefeat(bool value);
    NumberSet currentCityTotalDps() const { return city().dps + tapDps; }
    const std::vector<std::string>& GetDispatchedKaijuCards() const { return city().kaijuCardIDList; }
    bool ContainsDispatchedKaijuCard(std::string_view cardID) const;

    // The current city's buildings (SaveDataBuildings.cpp)

    bool ContainsBuilding(std::string_view buildingID) const { return GetBuilding(buildingID) != nullptr; }
    std::shared_ptr<BuildingSave> GetBuilding(std::string_view buildingID) const;
    /// Null when the city has it already.
    std::shared_ptr<BuildingSave> AddBuilding(std::string_view buildingID, int level, int grade);
    NumberSet CalculateUpgradeCost(std::string_view buildingID, int levelUpCount) const;
    bool CanUpgradeBuilding(std::string_view buildingID, int levelUpCount) const;
    /// Pays, raises the level and saves, when the coins suffice.
    void UpgradeBuilding(std::string_view buildingID, int levelUpCount);
    /// The premium-currency price of the building's next grade.
    int GetGradeUpCashCost(std::string_view buildingID) const;
    /// Pays for the next boost, applies it and saves. The caller tests the price first.
    void BoostBuilding(std::string_view buildingID, bool useCash);
    bool FindCanConstructBuilding() const;
    std::vector<std::string> GetBuildingGradeUnitIDList() const;

    // Cards and the codex (SaveDataCards.cpp)

    bool ContainsKaijuCard(std::string_view cardID) const;
    std::shared_ptr<KaijuCardSave> GetKaijuCard(std::string_view cardID) const;
    const RecordMap<KaijuCardSave>& GetKaijuCards() const { return m_KaijuCards; }
    int GetKaijuExp(std::string_view cardID) const;
    int GetKaijuLevel(std::string_view cardID) const;
    void AddKaijuCard(std::string_view cardID, std::string_view getType = {});
    /// The caller pays the powder.
    void GrindKaijuCard(std::string_view cardID);
    void ChangeKaijuCardCity(std::string_view cardID, std::string_view cityID);
    void UnsetAllCardCity();
    bool ContainsKaijuCardNewMark(std::string_view cardID) const;
    void AddKaijuCardNewMark(std::string_view cardID);
    void RemoveKaijuCardNewMarks();
    bool ExistKaijuCardNewMarks() const;
    /// Every card and new mark goes, and the deck slots of cities and dungeons that named one are emptied, so that no
    /// deck plays a card that is not owned. The caller saves.
    void RemoveAllKaijuCards();

    void AddKaijuCollection(std::string_view monsterID);
    /// Clears the entry's new mark; the entry stays.
    void RemoveKaijuCollection(std::string_view monsterID);
    bool IsCollected(std::string_view monsterID) const;
    int CollectionCount() const;
    const std::vector<std::string>& GetCollectionNewIDs() const { return m_KaijuCollectionNewIDs; }

    // Heroes (SaveDataHeroes.cpp)

    bool ContainsHero(std::string_view heroID) const;
    std::shared_ptr<HeroSave> GetHero(std::string_view heroID) const;
    const RecordMap<HeroSave>& GetHeros() const { return m_Heros; }
    void AddHero(std::string_view heroID, std::string_view getType = {});
    void RemoveHero(std::string_view heroID);
    /// The hero that held the city loses it. An empty city only takes the hero out of its own.
    void ChangeHeroCity(std::string_view heroID, std::string_view cityID);
    /// Empty when the city has no hero.
    std::string GetCityHero(std::string_view cityID) const;
    void UnsetAllHeroCity();
    int GetLotsHeroCount() const;
    int64_t GetHeroLotsCost() const { return CalculateHeroLotsCost(GetLotsHeroCount()); }
    static int64_t CalculateHeroLotsCost(int ownHeros);
    static float GetHeroDpsLevelPercent(std::string_view heroID, int level);
    /// The hero's DPS as a fraction of its city's.
    double GetHeroDpsPercentFactor(std::string_view heroID, int level) const;
    NumberSet GetHeroDps(std::string_view heroID, int level) const;
    std::string GetHeroDpsText(std::string_view heroID, int level) const;
    std::string GetHeroEffectText(std::string_view heroID, int level) const;
    bool ContainsHeroNewMark(std::string_view heroID) const;
    void AddHeroNewMark(std::string_view heroID);
    void RemoveHeroNewMarks();

    // Artifacts and costumes (SaveDataArtifacts.cpp, SaveDataCostumes.cpp)

    bool ContainsArtifact(std::string_view artifactID) const;
    std::shared_ptr<ArtifactSave> GetArtifact(std::string_view artifactID) const;
    const RecordMap<ArtifactSave>& GetArtifacts() const { return m_Artifacts; }
    void AddArtifact(std::string_view artifactID);
    void IncreaseArtifact(std::string_view artifactID);
    /// Gives the refund in time shards, which the caller pays out.
    int64_t RemoveArtifact(std::string_view artifactID);
    int64_t GetArtifactLotsCost() const;
    static int64_t CalculateArtifactLotsCost(int ownArtifacts);
    int64_t lastArtifactCost() const { return m_Core.lastArtifactCost; }
    void SetLastArtifactCost(int64_t cost) { m_Core.lastArtifactCost = cost; }
    bool ContainsArtifactNewMark(std::string_view artifactID) const;
    void AddArtifactNewMark(std::string_view artifactID);
    void RemoveArtifactNewMarks();

    const RecordMap<CostumeSave>& costumes() const { return m_Costumes; }
    /// Grants the costume or raises it to `level`.
    void AddCostume(std::string_view costumeID, int level);
    void ApplyCostume(std::string_view costumeID);
    /// Grants and wears the default costume when none is owned.
    std::string currentCostumeID();
    void SetCurrentCostumeID(std::string_view costumeID) { m_Core.currentCostumeID = costumeID; }
    int currentCostumeLevel();
    /// Takes every costume and its stats away; the default one comes back on the next read of the current costume.
    void RemoveAllCostumes();

    // Tutorials, achievements, dungeons and statistics (SaveDataProgress.cpp)

    const std::vector<std::string>& GetTutorial() const { return m_Tutorial; }
    bool IsFinishedTutorial(std::string_view id) const;
    void AddFinishedTutorial(std::string_view id);

    const RecordMap<AchievementSave>& GetAllAchievements() const { return m_Achievements; }
    /// Makes the record on demand; null for an id that is neither stored nor in the table.
    std::shared_ptr<AchievementSave> GetAchievement(std::string_view achievementID);
    void AddAllAchievements();
    bool ExistClearedAchievements() const;

    bool ContainsDungeon(std::string_view dungeonID) const;
    /// Both give the record, making it when absent.
    std::shared_ptr<DungeonSave> AddDungeon(std::string_view dungeonID);
    std::shared_ptr<DungeonSave> GetDungeon(std::string_view dungeonID) { return AddDungeon(dungeonID); }
    void IncreaseDungeonLevel(std::string_view dungeonID);
    bool AddDungeonBuff(std::string_view dungeonID, std::string_view buffType);
    void RemoveDungeonBuffs(std::string_view dungeonID);

    /// The raw statistics; features go through StatisticsManager. Reading a new key adds it with 0.
    double GetStatistics(std::string_view key);
    void SetStatistics(std::string_view key, double value);
    double GetTimeTravelStatistics(std::string_view key);
    void SetTimeTravelStatistics(std::string_view key, double value);

    // The Moon's areas (SaveDataAreas.cpp)

    const RecordMap<AreaSave>& GetAllArea() const { return m_Areas; }
    std::shared_ptr<AreaSave> GetArea(std::string_view areaID) const;
    void AddArea(std::string_view areaID);
    void AddAreas();
    void StartAreaAction(std::string_view areaID, DateTime utcNow);
    /// Brings the running action's end nearer.
    void ChangeAreaActionTime(std::string_view areaID, int seconds);
    DateTime GetAreaActionTime(std::string_view areaID) const;
    /// Seconds; 0 when nothing runs, -1 for an unknown area.
    double GetRemainTimeArea(std::string_view areaID) const;
    int GetCostCompleteArea(std::string_view areaID) const;
    bool CanReceiveRewardArea(std::string_view areaID, DateTime utcNow) const;
    bool FindExistReceiveRewardAreas() const;
    bool IsReceiveRewardArea(std::string_view areaID) const;
    void ReceiveRewardArea(std::string_view areaID);

    // The mailbox (SaveDataMail.cpp). These save the mailbox themselves.

    const std::vector<std::shared_ptr<MailItem>>& GetMailBox() const { return m_MailSave; }
    /// The badge count; an offerwall balance is one more entry.
    int MailCnt() const;
    MailBoxCode isPossibleAddMail() const;
    /// Does not test the capacity.
    MailBoxCode AddMail(std::string_view title, std::string_view type, int value);
    void RemoveMail(std::string_view guid);
    /// The caller saves the wallet.
    void GetRewardInMail(std::string_view guid);
    void GetAllRewardInMail();
    void ClearMailBox();

    // Timers and time travel (SaveDataTime.cpp)

    DailyResetSave& daily() { return m_Core.daily; }
    SpecialStageSave& specialStage() { return m_Core.specialStage; }
    ShopSave& shop() { return m_ShopSave; }
    LoginBonusSave& loginBonus() { return m_LoginBonusSave; }
    /// An unknown key reads as long expired.
    DateTime GetExpireTime(std::string_view key) const;
    void SetExpireTime(std::string_view key, DateTime value);
    bool ContainsUseTimeOption(std::string_view id) const;
    std::optional<DateTime> GetUseTimeOption(std::string_view id) const;
    void AddUseTimeOption(std::string_view id, DateTime time);
    void ClearUseTimeOption(std::string_view id);
    void AllClearUseTimeOption();

    int64_t TimeShardRewardByTimeTravel();
    void ResetByTimeTravelStatistics();
    /// Starts coins, level and cities over. Collections and the other currencies stay.
    void ResetByTimeTravel();

    // Placeholders such as {{ CurrentCityName }} in game texts (SaveDataContext.cpp)

    std::string RenderContextString(std::string_view input) const;
    std::string GetContextString(std::string_view key) const;

private:
    /// Lists the sections with their keys and moves them to and from the preference store.
    friend class SaveSections;

    SaveData() = default;
    static SaveData& CreateInstance();

    CitySave& city() const;
    bool HoldsAnySection();
    void InitCore();
    /// What a new game and a time travel both start over in the core section.
    void RestartProgress();
    void OpenFirstCity();
    /// Falls back on the first city when the current one did not survive a load, so that the game can still start.
    void EnsureCurrentCity();
    /// Offers the dispatch to every city whose level the player has passed, as the level-up would have, so that a save
    /// from before a city's level was lowered, or one written by hand, does not keep it locked for good.
    void EnsureReachedCities();
    void PayMail(const MailItem& mail);
    /// Marks one operation on the wallet: the outermost of nested ones raises `onWalletOperation` as it ends.
    class WalletEntry;
    int m_WalletDepth = 0;

    static std::unique_ptr<SaveData> m_Instance;
    bool m_IsInitialized = false;
    bool m_IsLoaded = false;
    /// Each section's text as last loaded or saved; empty for one that the store does not hold.
    OrderedMap<std::string, std::string> m_UnitedData;
    std::vector<ResetSection> m_ResetSections;
    TempSave m_Temp;

    CoreSave m_Core;
    GameInfoSave m_GameInfo;
    OptionSave m_Options;
    RecordMap<CitySave> m_Cities;
    OrderedMap<std::string, double> m_Statistics;
    OrderedMap<std::string, double> m_TimeTravelStatistics;
    std::vector<std::string> m_Tutorial;
    RecordMap<KaijuCardSave> m_KaijuCards;
    OrderedMap<std::string, DateTime> m_KaijuCardNewMarks;
    RecordMap<ArtifactSave> m_Artifacts;
    OrderedMap<std::string, DateTime> m_ArtifactNewMarks;
    RecordMap<AchievementSave> m_Achievements;
    RecordMap<AreaSave> m_Areas;
    std::vector<int> m_LevelRewards;
    OrderedMap<int, int> m_ReceiveLevelRewardCounts;
    std::vector<std::string> m_KaijuCollectionIDs;
    std::vector<std::string> m_KaijuCollectionNewIDs;
    ShopSave m_ShopSave;
    LoginBonusSave m_LoginBonusSave;
    RecordMap<HeroSave> m_Heros;
    OrderedMap<std::string, DateTime> m_HeroNewMarks;
    RecordMap<DungeonSave> m_Dungeons;
    RecordMap<CostumeSave> m_Costumes;
    OrderedMap<std::string, DateTime> m_UseTimeOptions;
    WqzNetSave m_WqzNetSave;
    std::vector<std::shared_ptr<MailItem>> m_MailSave;
};

/// The player's state.
inline SaveData& Save() {
    return SaveData::Instance();
}
