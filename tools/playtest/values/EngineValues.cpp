#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "services/Services.h"
#include "services/store/PreferenceStore.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Value.h"

namespace {

const Value k_Scene("scene", [] { return Scenes::MainName(); });
const Value k_Time("time", [] { return Time::RealNow(); });
const Value k_TimeScale("timeScale", [] { return Time::Scale(); });
const Value k_Objects("objects", [] { return Objects::All().size(); });
const Value k_Quitting("quitting", [] { return World::IsQuitRequested(); });
const Value k_Preference("preference.",
                         [](const std::string& key) { return Services::Instance().preferences->GetString(key); });

}  // namespace
