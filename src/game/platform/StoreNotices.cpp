/*
 * Tells the player about trouble with the stored data, checked once per frame. When the UI is
 * ready, OnFrame takes a pending problem from the preference store and then, if SaveData exists,
 * the list of sections that were reset. Either one becomes a common notice popup. For reset
 * sections, the helpers turn the internal keys into names of game parts and add the place where
 * the old texts were kept.
 */
#include "game/platform/StoreNotices.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/core/MetaData.h"
#include "game/core/TextFormat.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"
#include "services/Services.h"
#include "services/store/PreferenceStore.h"

DEFINE_COMPONENT(StoreNotices)

namespace {

/// Which part of the game, in the player's words, each section belongs to.
constexpr std::array<std::pair<std::string_view, std::string_view>, 26> k_PartOfSection = {{
    {MetaData::k_PlayerPrefs_Core, "SavePart_Wallet"},
    {MetaData::k_PlayerPrefs_WqzNet, "SavePart_Wallet"},
    {MetaData::k_PlayerPrefs_GameInfo, "SavePart_Settings"},
    {MetaData::k_PlayerPrefs_Options, "SavePart_Settings"},
    {MetaData::k_PlayerTimeOptions, "SavePart_Settings"},
    {MetaData::k_PlayerPrefs_Cities, "SavePart_Cities"},
    {MetaData::k_PlayerPrefs_Tutorial, "SavePart_Tutorial"},
    {MetaData::k_PlayerPrefs_Statistics, "SavePart_Records"},
    {MetaData::k_PlayerPrefs_TimeTravelStatistics, "SavePart_Records"},
    {MetaData::k_PlayerPrefs_Achievements, "SavePart_Records"},
    {MetaData::k_PlayerPrefs_LevelRewards, "SavePart_Records"},
    {MetaData::k_PlayerPrefs_ReceiveLevelRewardCounts, "SavePart_Records"},
    {MetaData::k_PlayerPrefs_KaijuCards, "SavePart_Collection"},
    {MetaData::k_PlayerPrefs_KaijuCardNewMarks, "SavePart_Collection"},
    {MetaData::k_PlayerPrefs_Artifacts, "SavePart_Collection"},
    {MetaData::k_PlayerPrefs_ArtifactNewMarks, "SavePart_Collection"},
    {MetaData::k_PlayerPrefs_KaijuCollectionIDs, "SavePart_Collection"},
    {MetaData::k_PlayerPrefs_KaijuCollectionNewIDs, "SavePart_Collection"},
    {MetaData::k_PlayerPrefs_Heros, "SavePart_Collection"},
    {MetaData::k_PlayerPrefs_HeroNewMarks, "SavePart_Collection"},
    {MetaData::k_PlayerPrefs_Costumes, "SavePart_Collection"},
    {MetaData::k_PlayerPrefs_Areas, "SavePart_Places"},
    {MetaData::k_PlayerPrefs_Dungeons, "SavePart_Places"},
    {MetaData::k_PlayerPrefs_Shop, "SavePart_Shop"},
    {MetaData::k_PlayerPrefs_LoginBonus, "SavePart_Shop"},
    {MetaData::k_PlayerPrefs_MailSave, "SavePart_Shop"},
}};

// The boot texts stand in until the tables are read, so that no notice is ever blank.
std::string Text(std::string_view id) {
    return GameData::Instance().GetText(id);
}

/// "your cities, your collection", each part once, in the order of the sections.
std::string NamesOfParts(const std::vector<SaveData::ResetSection>& sections) {
    // Cities, heroes and costumes together give two names, the cities and the collection, because
    // the last two share a part. The views point into the constant table, so they stay valid.
    std::vector<std::string_view> parts;
    for (const SaveData::ResetSection& section : sections) {
        // The search compares the first half of each pair, which is the section key.
        const auto entry =
            std::ranges::find(k_PartOfSection, section.key, &std::pair<std::string_view, std::string_view>::first);
        // A key without an entry adds no name, and a part already listed is not repeated.
        if (entry != k_PartOfSection.end() && std::ranges::count(parts, entry->second) == 0)
            parts.push_back(entry->second);
    }
    std::string names;
    // The separator goes in front of each name but the first, so a single part stands without one.
    for (const std::string_view part : parts) names += (names.empty() ? "" : Text("SavePart_Separator")) + Text(part);
    return names;
}

/// One kept file by its name; several by their folder.
std::string PlaceOfKeptTexts(const std::vector<SaveData::ResetSection>& sections) {
    // The list must not be empty, which OnFrame ensures. One section kept in saves/a.txt gives
    // that path; two give the folder of the first, saves.
    const std::filesystem::path& first = sections.front().keptFile;
    return (sections.size() == 1 ? first : first.parent_path()).string();
}

void ShowStoreProblem(const StoreProblem& problem) {
    // Any kind other than FileDamaged is worded as a failed write.
    const bool isDamage = problem.kind == StoreProblem::Kind::FileDamaged;
    GlobalUI::Instance().ShowCommonNoticePopup(Text(MetaData::k_TextID_Error),
                                               Text(isDamage ? "Store_Damaged" : "Store_WriteFailed"));
}

void ShowResetSections(const std::vector<SaveData::ResetSection>& sections) {
    GlobalUI::Instance().ShowCommonNoticePopup(
        Text(MetaData::k_TextID_Error),
        Format(Text("Store_SectionReset"), NamesOfParts(sections), PlaceOfKeptTexts(sections)));
}

}  // namespace

void StoreNotices::OnFrame() {
    // Comes before anything is taken, so a problem found during start-up waits with its owner
    // until a popup can show it.
    if (!GlobalUI::hasInstance() || !GlobalUI::Instance().isInitialized()) return;
    if (const auto problem = Services::Instance().preferences->TakeProblem()) ShowStoreProblem(*problem);
    // The store's own problem does not depend on SaveData, so it is dealt with above this test and
    // can be shown before a save exists.
    if (!SaveData::hasInstance()) return;
    if (const auto sections = Save().TakeResetSections(); !sections.empty()) ShowResetSections(sections);
}
