#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/state/SaveData.h"

/// One section of the player's state, of whichever type.
using SectionRef =
    std::variant<CoreSave*, GameInfoSave*, OptionSave*, ShopSave*, LoginBonusSave*, WqzNetSave*, RecordMap<CitySave>*,
                 RecordMap<KaijuCardSave>*, RecordMap<ArtifactSave>*, RecordMap<AchievementSave>*, RecordMap<AreaSave>*,
                 RecordMap<HeroSave>*, RecordMap<DungeonSave>*, RecordMap<CostumeSave>*,
                 OrderedMap<std::string, double>*, OrderedMap<std::string, DateTime>*, OrderedMap<int, int>*,
                 std::vector<std::string>*, std::vector<int>*, std::vector<std::shared_ptr<MailItem>>*>;

/// The sections' texts by key; the empty text stands for a section that has none.
using UnitedData = OrderedMap<std::string, std::string>;

enum class ReadOutcome {
    /// All of it was read, or there was nothing to read.
    Whole,
    /// Entries of a map or list that could not be read were left out, or fields took their defaults.
    PartsLeftOut,
    /// The section is unchanged.
    Unreadable,
};

/// The section as compact JSON, in the form that SaveFormat describes.
std::string SerializeObject(SectionRef section);
/// Replaces the section as a whole. The empty text and JSON null leave it as it is.
ReadOutcome DeserializeObject(SectionRef section, std::string_view text);
/// Tries DeserializeObject on a scratch section of the same type.
bool CanDeserializeObject(SectionRef section, std::string_view text);

std::string SerializeUnitedData(const UnitedData& sections);
std::optional<UnitedData> DeserializeUnitedData(std::string_view text);
