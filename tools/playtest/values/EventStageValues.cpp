// The UFO event's schedule, and what a stage has put into the wallet.

#include "tools/playtest/Command.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

NumberSet g_MarkedCoins;
int64_t g_MarkedRodad = 0;

const Value k_EventOpen("event.open", [] { return LoadedSave().specialStage().IsOpenedClient(); });
const Value k_EventOpensAt("event.opensAt",
                           [] { return LoadedSave().specialStage().openTimeUtcClient.ToString("yyyy-MM-dd HH:mm"); });
const Value k_EventCleared("event.cleared", [] { return LoadedSave().specialStage().clear; });
// As the wallet's own counter writes it, so that a script can hold it against a figure on screen.
const Value k_CoinGain("save.coinGain", [] { return (LoadedSave().coin() - g_MarkedCoins).ToString(); });
const Value k_RodadGain("save.rodadGain", [] { return LoadedSave().rodad() - g_MarkedRodad; });

const Command k_MarkWallet("mark", "wallet", "Remembers the wallet, for save.coinGain and save.rodadGain.",
                           [](Playthrough& play, Arguments& arguments) {
                               arguments.Require("wallet");
                               g_MarkedCoins = LoadedSave().coin();
                               g_MarkedRodad = LoadedSave().rodad();
                               play.RunFrames();
                           });

}  // namespace
