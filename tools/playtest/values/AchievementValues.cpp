// The lifetime counters behind the achievements.
#include "tools/playtest/values/LoadedSave.h"

namespace {
const Value k_Achievement("save.achievement.", [](const std::string& id) {
    const auto achievement = LoadedSave().GetAchievement(id);
    if (!achievement) throw Value::Unavailable("no achievement " + id);
    return achievement->value;
});
}  // namespace
