/*
 * Turns the state that survives a restart into JSON text and back; malformed text makes FromText
 * throw.
 */
#include "tools/playtest/Carried.h"

#include <nlohmann/json.hpp>

// A field left out here would fall back to its default after a restart. Reading throws when a
// listed key is absent.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Carried, nextLine, clock, restarts, width, height, language, scene, bundles,
                                   dataFolder, settingsFile, remembered)

std::string Carried::ToText() const {
    return nlohmann::json(*this).dump();
}

Carried Carried::FromText(const std::string& text) {
    return nlohmann::json::parse(text).get<Carried>();
}
