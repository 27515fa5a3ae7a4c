#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Every bundle's name and, at the same index, its hash.
struct AssetBundleManifestHashInfo {
    std::vector<std::string> nameArray;
    std::vector<std::string> hashArray;
};

/// How many players have cleared each stage, by city id and stage number.
using CityStageCounts = std::map<std::string, std::map<int, int>, std::less<>>;

/// The small files beside the save. Each holds one value: an int, an AssetBundleManifestHashInfo or CityStageCounts.
class FileIO {
public:
    static bool Exists(std::string_view fileName);

    /// Everything kept this way can be fetched again, so a failed write is only a warning.
    template <class Value>
    static void Save(const Value& writeData, std::string_view fileName);

    /// None when the file is missing, damaged or holds another kind of value.
    template <class Value>
    static std::optional<Value> Load(std::string_view fileName);
};
