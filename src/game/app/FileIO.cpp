/*
 * Keeps single values as JSON files in the data folder. Save wraps the value in an object under
 * "value" and replaces the file; Load expects the same wrapper and turns JSON errors into an empty
 * result. The template bodies are visible only here, so a new type needs its own instantiations at
 * the end or its callers will not link.
 */
#include "game/app/FileIO.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/Services.h"
#include "services/support/Files.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AssetBundleManifestHashInfo, nameArray, hashArray)

namespace {
std::filesystem::path PathOf(std::string_view fileName) {
    return Services::Instance().dataFolder / fileName;
}
}  // namespace

bool FileIO::Exists(std::string_view fileName) {
    // With an error code the check answers false on a file system error, where the other overload
    // throws.
    std::error_code error;
    return std::filesystem::exists(PathOf(fileName), error);
}

template <class Value>
void FileIO::Save(const Value& writeData, std::string_view fileName) {
    // Inside an object, so that a file that was cut short never reads as a smaller number.
    const nlohmann::json file{{"value", writeData}};
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    const std::string text = file.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (const std::error_code error = Files::Replace(PathOf(fileName), text, Files::Durability::Buffered)) {
        Log::Warning(PathOf(fileName).string() + ": " + error.message());
    }
}

template <class Value>
std::optional<Value> FileIO::Load(std::string_view fileName) {
    try {
        // An unreadable file becomes empty text, which the parser rejects, so it ends in the same
        // catch as a missing "value" or a wrong type.
        return nlohmann::json::parse(Files::Read(PathOf(fileName)).value_or("")).at("value").template get<Value>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

template void FileIO::Save(const int&, std::string_view);
template void FileIO::Save(const AssetBundleManifestHashInfo&, std::string_view);
template void FileIO::Save(const CityStageCounts&, std::string_view);
template std::optional<int> FileIO::Load(std::string_view);
template std::optional<AssetBundleManifestHashInfo> FileIO::Load(std::string_view);
template std::optional<CityStageCounts> FileIO::Load(std::string_view);
