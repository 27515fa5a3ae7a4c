#include "tools/playtest/Command.h"
#include "tools/playtest/Value.h"
#include "tools/playtest/bot/Bot.h"

namespace {

PaceLog& LastPace() {
    static PaceLog pace;
    return pace;
}

void RunBot(Playthrough& play, Arguments& arguments) {
    const double seconds = arguments.TakeSeconds();
    Bot bot(play, arguments.Accept("tapping") ? arguments.TakeSeconds() : seconds);
    arguments.Finish();
    bot.Play(seconds);
    bot.pace().PrintSummary();
    LastPace() = bot.pace();
}

double MinutesTo(std::optional<double> seconds) {
    if (!seconds) throw Value::Unavailable("the bot never got that far");
    return *seconds / 60;
}

const Command k_Bot("bot", "TIME [tapping TIME]", "Plays sensibly, and prints when it reached each milestone.",
                    &RunBot);

const Value k_FirstBoss("pace.firstBossMinute", [] { return MinutesTo(LastPace().firstBoss); });
const Value k_FirstDefeat("pace.firstDefeatMinute", [] { return MinutesTo(LastPace().firstDefeat); });
const Value k_Comeback("pace.comebackMinutes", [] { return MinutesTo(LastPace().comeback); });
const Value k_Torvanax("pace.torvanaxMinute", [] { return MinutesTo(LastPace().torvanax); });
const Value k_FirstCard("pace.firstCardMinute", [] { return MinutesTo(LastPace().firstCard); });
const Value k_NothingToBuy("pace.nothingToBuySeconds", [] { return LastPace().nothingToBuy.longest; });

}  // namespace
