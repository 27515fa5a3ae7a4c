#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/state/storage/SectionText.h"

/// The sections of a SaveData with their keys, and their way to and from the preference store.
class SaveSections {
public:
    /// Whether a section is still written while a tutorial blocks saving.
    enum class WhileBlocked { Skip, Write };

    struct Section {
        std::string_view key;
        SectionRef value;
        WhileBlocked whileBlocked = WhileBlocked::Skip;
    };

    explicit SaveSections(SaveData& save);

    /// In the order in which they are loaded and saved.
    const auto& all() const { return m_Sections; }

    /// Writes the section that lives in that field of the SaveData.
    void Store(SectionRef field) const;
    void StoreAll() const;
    void LoadAll() const;

    /// Whether every section that `texts` holds can be read, a few entries aside.
    bool CanRead(const UnitedData& texts) const;
    /// Sections that `texts` lacks stay as they are.
    void ReadAll(const UnitedData& texts) const;

private:
    void Store(const Section& section) const;

    SaveData& m_Save;
    std::array<Section, 26> m_Sections;
};
