/*
 * Reads the player's progress and wallet straight from the save. Apart from save.loaded, every
 * value here goes through LoadedSave and is unavailable until the game has loaded.
 */
#include "tools/playtest/values/LoadedSave.h"

namespace {

// Repeats the test instead of calling LoadedSave, which would throw: a script gets false here
// while it waits.
const Value k_Loaded("save.loaded", [] { return SaveData::hasInstance() && SaveData::Instance().isLoaded(); });
const Value k_Uid("save.uid", [] { return LoadedSave().uid(); });
const Value k_City("save.city", [] { return LoadedSave().currentCityID(); });
const Value k_Stage("save.stage", [] { return LoadedSave().stage(); });
const Value k_Defeated("save.defeated", [] { return LoadedSave().IsCurrentCityDefeated(); });
const Value k_Level("save.level", [] { return LoadedSave().level(); });
const Value k_Exp("save.exp", [] { return LoadedSave().exp(); });
// A double keeps about 16 digits, so a small gain on a huge balance may not show.
const Value k_Coin("save.coin", [] { return LoadedSave().coin().ToDouble(); });
const Value k_Rodad("save.rodad", [] { return LoadedSave().rodad(); });
const Value k_Moonstone("save.moonstone", [] { return LoadedSave().moonstone(); });
const Value k_Powder("save.powder", [] { return LoadedSave().powder(); });
const Value k_TimeShard("save.timeShard", [] { return LoadedSave().timeShard(); });
const Value k_Survivor("save.survivor", [] { return LoadedSave().survivor(); });
const Value k_Dps("save.dps", [] { return LoadedSave().currentCityTotalDps().ToDouble(); });

}  // namespace
