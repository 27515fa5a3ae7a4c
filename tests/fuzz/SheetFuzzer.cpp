// The first byte picks a sheet and a language; the rest stands in for that sheet among the shipped ones.
#include <cstdint>
#include <map>

#include "game/tables/TableRules.h"
#include "game/tables/parsing/TableParser.h"
#include "tests/support/ShippedSheets.h"

namespace {

/// With one text instead of them all, which would take most of every run.
std::map<std::string, std::string> SoundSheets() {
    const SheetSource shipped = ShippedSheets();
    std::map<std::string, std::string> sheets;
    for (const std::string& name : TableParser::SheetNames()) sheets[name] = shipped(name).value();
    sheets["Text"] = "Ok\t1\t2\t3\t4\t5\t6\t7";
    return sheets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string> names = TableParser::SheetNames();
    static const std::map<std::string, std::string> sound = SoundSheets();
    if (size == 0) return 0;

    const std::string& fuzzedName = names[data[0] % names.size()];
    const auto language = static_cast<GameLanguage>(data[0] / names.size() % k_GameLanguageCount);
    const SheetSource source = [&](const std::string& name) {
        return name == fuzzedName ? std::string(data + 1, data + size) : sound.at(name);
    };
    try {
        GameTables tables;
        TableParser::ParseAll(source, language, tables);
        FindTableFaults(tables);
    } catch (const SheetError&) {
        // The one way in which a bad sheet may fail.
    }
    return 0;
}
