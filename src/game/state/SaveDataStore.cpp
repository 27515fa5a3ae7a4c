/*
 * Creates, loads, resets and saves the whole game state. SaveSections ties the members to their
 * preference keys, and the Save methods choose a section by the address of its member.
 * LoadPrevOrSaveFirst decides at the start between a new game and a stored one; a stored game is
 * read first and then brought up to date. ResetSave builds a new game both for a first run and as
 * the base on which a cloud payload is read.
 */
#include <algorithm>
#include <utility>

#include "engine/os/Device.h"
#include "game/core/MetaData.h"
#include "game/core/RulesHost.h"
#include "game/core/Stats.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/state/SaveDataWalletEntry.h"
#include "game/state/storage/SaveSections.h"
#include "game/state/storage/Scrambler.h"
#include "game/tables/GameData.h"
#include "services/Services.h"
#include "services/store/PreferenceStore.h"

namespace {

// Undoes what GetUnitedData does: unscramble with the same key, then split into sections. A
// failure in the first step gives no result.
std::optional<UnitedData> OpenPayload(std::string_view encryptedData, std::string_view key) {
    const auto text = Unscramble(encryptedData, key);
    return text ? DeserializeUnitedData(*text) : std::nullopt;
}

/// When the player last played, by any city's account.
DateTime LastActionTime(const RecordMap<CitySave>& cities) {
    // Without cities the answer is the present, so AfterLoadData sees almost no time gone by and
    // adds next to no mana.
    if (cities.empty()) return DateTime::UtcNow();
    DateTime last;
    for (const auto& [id, city] : cities) last = std::max(last, city->lastActionTime);
    return last;
}

bool ExtendsMana(std::string_view heroID) {
    // An ID that is not in the table, such as the empty one of a city without a hero, extends
    // nothing.
    const auto hero = GameData::Instance().heros.GetOrDefault(heroID);
    return hero && std::ranges::any_of(hero->effectList, [](const HeroEffectData& effect) {
               return effect.effectType == MetaData::k_HeroEffectType_ManaMax;
           });
}

}  // namespace

std::unique_ptr<SaveData> SaveData::m_Instance;

SaveData& SaveData::CreateInstance() {
    // The new object is built before the old one is destroyed, and references to the old one are
    // invalid from here on.
    m_Instance.reset(new SaveData());
    return *m_Instance;
}

void SaveData::DestroyInstance() {
    m_Instance.reset();
    Dungeon::ResetRun();
}

void SaveData::LoadPrevOrSaveFirst() {
    // The flag is set before any work, so a second call returns at once, even one made while
    // loading is still going on.
    if (std::exchange(m_IsLoaded, true)) return;
    if (!isExistData(MetaData::k_PlayerPrefs_GameInfo)) {
        // Sections without their game info are a game that lost a part, not a first run.
        if (HoldsAnySection()) {
            // The remains are set aside before they are deleted, so the order of these two calls
            // matters.
            Services::Instance().preferences->SetAsideDamaged("its game info is missing");
            DeleteAllPrefs();
        }
        RulesHost::Instance().LogUserCreate();
        // ResetSave has already built and stored a complete game, so the steps for a loaded one
        // are skipped.
        ResetSave();
        return;
    }
    LoadAll();
    // This needs the loaded cities, heroes and core values, and so has to follow LoadAll.
    AfterLoadData();
    EnsureCurrentCity();
    EnsureReachedCities();
    ApplyOptions();
}

bool SaveData::isExistData(std::string_view key) const {
    return Services::Instance().preferences->HasKey(key);
}

bool SaveData::HoldsAnySection() {
    const SaveSections sections(*this);
    return std::ranges::any_of(sections.all(), [&](const auto& section) { return isExistData(section.key); });
}

void SaveData::LoadAll() {
    const WalletEntry entry(*this, "LoadAll");
    SaveSections(*this).LoadAll();
}

void SaveData::AfterLoadData() {
    // A save from before an area was added to the table gets an idle record for it.
    AddAreas();
    const bool hasExtension = !currentCityID().empty() && ExtendsMana(GetCityHero(currentCityID()));
    // A maximum of 5 with a mana hero in the current city gives 6 slots, but never more than
    // k_FinalMaxMana. The sum is made in 64 bits so that a huge stored value cannot wrap before it
    // is clamped.
    const int64_t slots = int64_t{m_Core.maxMana} + (hasExtension ? 1 : 0);
    const auto cap = static_cast<float>(std::clamp<int64_t>(slots, 0, MetaData::k_FinalMaxMana));

    const auto elapsed = static_cast<float>((DateTime::UtcNow() - LastActionTime(m_Cities)).totalSeconds());
    const float perSecond = GameData::ConstantFloat(MetaData::k_ConstantID_ManaRegenSpeed) *
                            static_cast<float>(Stats::Instance().Get(Stats::Key::ManaRegen));
    // Mana grows for the time away: 2 mana, 0.1 per second and 30 seconds give 5. The clamp stops
    // it at the cap, and at zero if the last action lies in the future.
    m_Core.curMana = std::clamp(m_Core.curMana + perSecond * elapsed, 0.0f, cap);
}

void SaveData::ApplyOptions() const {
    RulesHost::Instance().SetMutes(!m_Options.musicOn, !m_Options.soundOn);
}

void SaveData::InitSave() {
    InitCore();
    m_GameInfo.userId = Device::Id();
    m_GameInfo.rateUs = RateUs::None;
    m_GameInfo.isDeclinedLogin = false;
    m_GameInfo.totalPlayTime = 0;
    m_Options = {.soundOn = true, .musicOn = true, .isLocalNotification = true, .vibration = true};

    // Calls clear() on each section it is given, so a new container section only needs adding to
    // the list below.
    const auto empty = [](auto&... sections) { (sections.clear(), ...); };
    empty(m_Cities, m_Statistics, m_TimeTravelStatistics, m_Tutorial, m_KaijuCards, m_KaijuCardNewMarks, m_Artifacts,
          m_ArtifactNewMarks, m_Achievements, m_Areas, m_LevelRewards, m_ReceiveLevelRewardCounts, m_KaijuCollectionIDs,
          m_KaijuCollectionNewIDs, m_Heros, m_HeroNewMarks, m_Dungeons, m_Costumes, m_UseTimeOptions, m_MailSave);
    // Purchase limits outlast a new game.
    m_ShopSave.today.Reset();
    m_ShopSave.free.Reset();
    m_LoginBonusSave.Reset();
    m_WqzNetSave = {};

    // These three fill the containers again and so must come after the clearing above.
    AddAllAchievements();
    AddAreas();
    OpenFirstCity();
}

void SaveData::InitCore() {
    const WalletEntry entry(*this, "InitCore");
    // Resets what a time travel also resets; the lines below add what only a new game loses.
    RestartProgress();
    m_Core.rodadPaid = 0;
    m_Core.rodadBonus = 0;
    m_Core.timeShard = 0;
    m_Core.settler = 0;
    m_Core.moonstone = 0;
    m_Core.powder = 0;
    m_Core.uid = Device::NewGuid();
    m_Core.daily = {};
    m_Core.ticket = 0;
    m_Core.ticketReceiveTime = {};
}

void SaveData::ResetSave() {
    RulesHost::Instance().OnResetSave();
    ignoreSave = false;
    nextCityID.clear();
    timeTravelRewardTimeShard = 0;
    // A cloud load or the debug reset replaces a game; it can still be had back from the copy.
    if (HoldsAnySection()) Services::Instance().preferences->SetAsideReplaced();
    // The old sections go first, then the new game is built in memory and written in full.
    DeleteAllPrefs();
    InitSave();
    SaveAll();
}

void SaveData::DeleteAllPrefs() {
    // Committed with the rest of the frame, so that no kill finds the store empty between two games.
    Services::Instance().preferences->DeleteAll();
}

void SaveData::SaveAll() {
    SaveSections(*this).StoreAll();
}

// Writes only the core section; other members changed in the same action need their own Save call.
void SaveData::SaveCore() {
    SaveSections(*this).Store(&m_Core);
}

void SaveData::SaveGameInfo() {
    SaveSections(*this).Store(&m_GameInfo);
}

void SaveData::SaveOptions() {
    SaveSections(*this).Store(&m_Options);
}

void SaveData::SaveCities() {
    SaveSections(*this).Store(&m_Cities);
}

void SaveData::SaveStatistics() {
    SaveSections(*this).Store(&m_Statistics);
}

void SaveData::SaveTimeTravelStatistics() {
    SaveSections(*this).Store(&m_TimeTravelStatistics);
}

void SaveData::SaveTutorial() {
    SaveSections(*this).Store(&m_Tutorial);
}

void SaveData::SaveKaijuCards() {
    SaveSections(*this).Store(&m_KaijuCards);
}

void SaveData::SaveKaijuCardNewMarks() {
    SaveSections(*this).Store(&m_KaijuCardNewMarks);
}

void SaveData::SaveArtifacts() {
    SaveSections(*this).Store(&m_Artifacts);
}

void SaveData::SaveArtifactNewMarks() {
    SaveSections(*this).Store(&m_ArtifactNewMarks);
}

void SaveData::SaveAchievements() {
    SaveSections(*this).Store(&m_Achievements);
}

void SaveData::SaveAreas() {
    SaveSections(*this).Store(&m_Areas);
}

void SaveData::SaveLevelRewards() {
    SaveSections(*this).Store(&m_LevelRewards);
}

void SaveData::SaveReceiveLevelRewardCounts() {
    SaveSections(*this).Store(&m_ReceiveLevelRewardCounts);
}

void SaveData::SaveShop() {
    SaveSections(*this).Store(&m_ShopSave);
}

void SaveData::SaveLoginBonus() {
    SaveSections(*this).Store(&m_LoginBonusSave);
}

void SaveData::SaveHeros() {
    SaveSections(*this).Store(&m_Heros);
}

void SaveData::SaveHeroNewMarks() {
    SaveSections(*this).Store(&m_HeroNewMarks);
}

void SaveData::SaveDungeons() {
    SaveSections(*this).Store(&m_Dungeons);
}

void SaveData::SaveCostumes() {
    SaveSections(*this).Store(&m_Costumes);
}

void SaveData::SaveUseTimeOptions() {
    SaveSections(*this).Store(&m_UseTimeOptions);
}

void SaveData::SaveWqzNet() {
    SaveSections(*this).Store(&m_WqzNetSave);
}

void SaveData::SaveMailBox() {
    SaveSections(*this).Store(&m_MailSave);
}

void SaveData::SaveCollection() {
    // The collection is spread over two sections, which are stored together here.
    const SaveSections sections(*this);
    sections.Store(&m_KaijuCollectionIDs);
    sections.Store(&m_KaijuCollectionNewIDs);
}

// Packs m_UnitedData as it stands, not the live members, so that has to be filled beforehand.
std::string SaveData::GetUnitedData(std::string_view key) const {
    return Scramble(SerializeUnitedData(m_UnitedData), key);
}

bool SaveData::LoadAllFromUnitedData(std::string_view encryptedData, std::string_view key) {
    const SaveSections sections(*this);
    const auto texts = OpenPayload(encryptedData, key);
    // The whole payload is checked before ResetSave, so a wrong key or an unreadable section
    // returns false and leaves the current game as it was.
    if (!texts || !sections.CanRead(*texts)) return false;

    const WalletEntry entry(*this, "LoadAllFromUnitedData");
    ResetSave();
    // Read over the fresh game that ResetSave has just built, so the order of these two calls
    // cannot be swapped.
    sections.ReadAll(*texts);
    EnsureCurrentCity();
    EnsureReachedCities();
    // Without this, the store would hold the new game until the upload that follows a load had got far enough.
    SaveAll();
    return true;
}

// Looks into a payload without touching the running game, since the result goes into a local
// object. A payload without game info gives no result.
std::optional<GameInfoSave> SaveData::ReadGameInfoFromUnitedData(std::string_view encryptedData,
                                                                 std::string_view key) const {
    const auto texts = OpenPayload(encryptedData, key);
    if (!texts || !texts->contains(MetaData::k_PlayerPrefs_GameInfo)) return std::nullopt;
    GameInfoSave info;
    DeserializeObject(&info, texts->at(MetaData::k_PlayerPrefs_GameInfo));
    return info;
}
