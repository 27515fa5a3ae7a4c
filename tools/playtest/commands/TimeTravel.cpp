// The time machine's currency and the artifacts' effects, which a script would otherwise earn over several trips.

#include "game/core/Stats.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

const Command k_Shards("shards", "AMOUNT", "Gives the player time shards, and saves them.",
                       [](Playthrough& play, Arguments& arguments) {
                           LoadedSave().IncreaseTimeShard(arguments.TakeCount("an amount"));
                           LoadedSave().SaveCore();
                           play.RunFrames();
                       });

const Value k_ArtifactDamage("stats.artifactDamage", [] {
    if (!Stats::hasInstance()) throw Value::Unavailable("there is no battle");
    return Stats::Instance().Get(Stats::Key::ArtifactDamage);
});
const Value k_Artifacts("save.artifacts", [] { return static_cast<int64_t>(LoadedSave().GetArtifacts().size()); });

}  // namespace
