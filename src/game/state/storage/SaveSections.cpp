/*
 * Keeps the table that ties each section of a SaveData to its preference key, and moves the
 * sections between memory, the texts in m_UnitedData and the preference store. Saving turns a
 * section into text, puts a copy into m_UnitedData and hands the text to the store; loading fills
 * m_UnitedData from the store first and reads the sections from there. The table holds pointers
 * into the SaveData given to the constructor, so that object must outlive this one and stay in
 * place. The preference store must be set up before anything is stored or loaded.
 */
#include "game/state/storage/SaveSections.h"

#include <algorithm>

#include "game/core/MetaData.h"
#include "services/Services.h"
#include "services/store/PreferenceStore.h"

// The rows must match the array size of 26: a surplus row does not compile, while a lacking one
// would leave an entry with an empty key and a null pointer. Rows without a third value take
// WhileBlocked::Skip.
SaveSections::SaveSections(SaveData& save)
    : m_Save(save),
      m_Sections{{
          {MetaData::k_PlayerPrefs_Core, &save.m_Core},
          {MetaData::k_PlayerPrefs_GameInfo, &save.m_GameInfo},
          {MetaData::k_PlayerPrefs_Options, &save.m_Options, WhileBlocked::Write},
          {MetaData::k_PlayerPrefs_Cities, &save.m_Cities},
          {MetaData::k_PlayerPrefs_Statistics, &save.m_Statistics},
          {MetaData::k_PlayerPrefs_TimeTravelStatistics, &save.m_TimeTravelStatistics},
          {MetaData::k_PlayerPrefs_Tutorial, &save.m_Tutorial},
          {MetaData::k_PlayerPrefs_KaijuCards, &save.m_KaijuCards},
          {MetaData::k_PlayerPrefs_KaijuCardNewMarks, &save.m_KaijuCardNewMarks},
          {MetaData::k_PlayerPrefs_Artifacts, &save.m_Artifacts},
          {MetaData::k_PlayerPrefs_ArtifactNewMarks, &save.m_ArtifactNewMarks},
          {MetaData::k_PlayerPrefs_Achievements, &save.m_Achievements},
          {MetaData::k_PlayerPrefs_Areas, &save.m_Areas},
          {MetaData::k_PlayerPrefs_LevelRewards, &save.m_LevelRewards},
          {MetaData::k_PlayerPrefs_ReceiveLevelRewardCounts, &save.m_ReceiveLevelRewardCounts},
          {MetaData::k_PlayerPrefs_KaijuCollectionIDs, &save.m_KaijuCollectionIDs},
          {MetaData::k_PlayerPrefs_KaijuCollectionNewIDs, &save.m_KaijuCollectionNewIDs},
          {MetaData::k_PlayerPrefs_Shop, &save.m_ShopSave, WhileBlocked::Write},
          {MetaData::k_PlayerPrefs_LoginBonus, &save.m_LoginBonusSave, WhileBlocked::Write},
          {MetaData::k_PlayerPrefs_Heros, &save.m_Heros},
          {MetaData::k_PlayerPrefs_HeroNewMarks, &save.m_HeroNewMarks},
          {MetaData::k_PlayerPrefs_Dungeons, &save.m_Dungeons},
          {MetaData::k_PlayerPrefs_Costumes, &save.m_Costumes},
          {MetaData::k_PlayerTimeOptions, &save.m_UseTimeOptions},
          {MetaData::k_PlayerPrefs_WqzNet, &save.m_WqzNetSave},
          {MetaData::k_PlayerPrefs_MailSave, &save.m_MailSave},
      }} {}

void SaveSections::Store(SectionRef field) const {
    // Two SectionRefs are equal only when both type and address match, so `field` must point at
    // the very member named in the table, not at a copy of it.
    Store(*std::ranges::find(m_Sections, field, &Section::value));
}

void SaveSections::StoreAll() const {
    for (const Section& section : m_Sections) Store(section);
}

void SaveSections::Store(const Section& section) const {
    // A skipped section keeps its earlier text in m_UnitedData as well, so both places stay in
    // step.
    if (m_Save.ignoreSave && section.whileBlocked == WhileBlocked::Skip) return;
    std::string text = SerializeObject(section.value);
    // Copied here before the next line moves the text away.
    m_Save.m_UnitedData[section.key] = text;
    Services::Instance().preferences->SetString(section.key, std::move(text));
}

void SaveSections::LoadAll() const {
    const PreferenceStore& preferences = *Services::Instance().preferences;
    for (const Section& section : m_Sections) m_Save.m_UnitedData[section.key] = preferences.GetString(section.key);
    ReadAll(m_Save.m_UnitedData);
    // A section that began anew is written at once, so that the player hears of it once and not at every start.
    for (const SaveData::ResetSection& reset : m_Save.m_ResetSections) {
        // An unreadable section was left unchanged, so its present value is what gets written.
        Store(*std::ranges::find(m_Sections, reset.key, &Section::key));
    }
}

bool SaveSections::CanRead(const UnitedData& texts) const {
    // Stops at the first unreadable section. The pointers only select the type to try, so the
    // SaveData is not altered.
    return std::ranges::all_of(m_Sections, [&](const Section& section) {
        return CanDeserializeObject(section.value, texts.GetOrDefault(section.key));
    });
}

void SaveSections::ReadAll(const UnitedData& texts) const {
    for (const Section& section : m_Sections) {
        const std::string text = texts.GetOrDefault(section.key);
        // The next save replaces the text, and with it whatever was not understood.
        const ReadOutcome outcome = DeserializeObject(section.value, text);
        if (outcome == ReadOutcome::Whole) continue;
        // The raw text is put aside for partly read sections too, but only a wholly unreadable one
        // is listed as reset.
        std::filesystem::path kept = Services::Instance().preferences->KeepUnreadable(section.key, text);
        if (outcome == ReadOutcome::Unreadable) m_Save.m_ResetSections.push_back({std::string(section.key), kept});
    }
}
