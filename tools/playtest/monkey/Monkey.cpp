#include "tools/playtest/monkey/Monkey.h"

#include <cmath>

#include <fmt/ranges.h>

#include "engine/render/View.h"
#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "game/state/SaveData.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Playthrough.h"

namespace {

// What a restarted process finds of the command that restarted it.
constexpr std::string_view k_Seconds = "monkey.seconds";
constexpr std::string_view k_Moves = "monkey.moves";
constexpr std::string_view k_ProgressAt = "monkey.progressAt";
constexpr std::string_view k_Screens = "monkey.screens";
constexpr std::string_view k_Counters = "monkey.counters";
constexpr std::string_view k_Curiosity = "monkey.curiosity";

constexpr size_t k_RecentMoves = 12;
/// How much likelier a tap on a control is while one never tapped is within reach.
constexpr double k_Curious = 10;
constexpr double k_LongestHold = 3;
/// The pauses on the way to a screen, after each tap or while the next cannot be made yet.
constexpr int k_LongestWay = 8;
constexpr double k_StepPause = 0.6;
/// How often the counters and screens are looked at: every object is searched for each of them.
constexpr double k_LookPeriod = 1;
constexpr double k_LongestAbsence = 15 * 60;
constexpr double k_LongestClockShift = 3 * 24 * 3600;
constexpr double k_LongestRestartPause = 2 * 3600;

std::string CarriedText(const Playthrough& play, std::string_view key) {
    const auto found = play.carried.remembered.find(std::string(key));
    return found == play.carried.remembered.end() ? std::string() : found->second;
}

double CarriedOver(const Playthrough& play, std::string_view key) {
    return ReadNumber(CarriedText(play, key)).value_or(0);
}

std::string AsClock(double seconds) {
    const auto whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

// The bot's share keeps the game going; the rest is what careless fingers and a restless owner do to a phone.
const Monkey::Kind Monkey::k_Kinds[] = {
    {40, &Monkey::MoveSensibly}, {20, &Monkey::TapSomething},  {15, &Monkey::TapAnywhere}, {6, &Monkey::Wander},
    {6, &Monkey::Swipe},         {4, &Monkey::Hold},           {2.5, &Monkey::PressBack},  {2, &Monkey::Minimise},
    {0.7, &Monkey::SetClockOn},  {0.7, &Monkey::SetClockBack}, {0.08, &Monkey::Restart},   {0.05, &Monkey::Kill},
};

Monkey::Monkey(Playthrough& play)
    : m_Play(play),
      m_Bot(play, INFINITY),
      m_Offset(CarriedOver(play, k_Seconds) - play.PlayedSeconds()),
      m_Moves(static_cast<std::int64_t>(CarriedOver(play, k_Moves))),
      m_Watchdog(CarriedOver(play, k_ProgressAt)),
      m_Ledger(play, CarriedText(play, k_Counters)),
      m_Tour(CarriedText(play, k_Screens)),
      m_Curiosity(CarriedText(play, k_Curiosity)) {}

void Monkey::Play(double seconds) {
    try {
        while (Now() < seconds) {
            MakeMove();
            // The player who confirmed leaving comes back later.
            if (World::IsQuitRequested()) Relaunch("restart");
            m_Watchdog.Observe(Now());
            m_Ledger.Observe();
            m_Curiosity.NoteShown();
            if (Now() >= m_NextLook) {
                m_NextLook = Now() + k_LookPeriod;
                m_Ledger.WatchCounters();
                m_Tour.Look(Now());
                m_Curiosity.Look();
            }
        }
        m_Ledger.Finish();
        m_Curiosity.Finish();
        m_Tour.Finish(Now());
    } catch (const std::exception& exception) {
        Fail("after {} of play and {} moves, the last of them {}:\n  {}", AsClock(Now()), m_Moves, Recent(),
             exception.what());
    }
    for (const std::string_view key : {k_Seconds, k_Moves, k_ProgressAt, k_Screens, k_Counters, k_Curiosity}) {
        m_Play.carried.remembered.erase(std::string(key));
    }
    fmt::print("The monkey made {} moves in {} of play{}.\n", m_Moves, AsClock(Now()),
               SaveData::hasInstance() && Save().isLoaded() ? fmt::format(", up to stage {}", Save().stage()) : "");
}

double Monkey::Now() const {
    return m_Offset + m_Play.PlayedSeconds();
}

void Monkey::MakeMove() {
    // Each move draws from a stream of its own, so that a restarted process goes on where the last one stopped.
    m_Random = Random((m_Play.seed() << 32) ^ static_cast<std::uint64_t>(m_Moves));
    ++m_Moves;
    // Something on screen never tapped draws the careless finger before the bot can lead it away.
    FindReachable();
    const auto weightOf = [this](const Kind& kind) {
        return kind.move == &Monkey::TapSomething && m_IsAnyUntried ? kind.weight * k_Curious : kind.weight;
    };
    double total = 0;
    for (const Kind& kind : k_Kinds) total += weightOf(kind);
    double pick = m_Random.Range(0.0f, 1.0f) * total;
    for (const Kind& kind : k_Kinds) {
        pick -= weightOf(kind);
        if (pick < 0) return (this->*kind.move)();
    }
}

void Monkey::MoveSensibly() {
    Note("a sensible move");
    const double began = m_Play.PlayedSeconds();
    const double pause = m_Bot.Move();
    m_Play.RunSeconds(std::max(began + pause - m_Play.PlayedSeconds(), Playthrough::k_FrameSeconds));
}

void Monkey::Wander() {
    const std::optional<size_t> goal = m_Tour.Choose(static_cast<size_t>(m_Random.Range(0, 1000)));
    if (!goal) return PressBack();
    if (m_Tour.OpensInEventWindow(*goal)) AwaitEventWindow();
    // The whole way at once, as a player who knows where to go taps on while each page eases in.
    for (int pauses = 0; pauses < k_LongestWay && !m_Tour.IsShown(*goal); ++pauses) {
        if (const std::optional<Tour::Step> step = m_Tour.StepToward(*goal)) {
            Note(step->description);
            m_Finger.Tap(step->point);
        }
        m_Play.RunSeconds(k_StepPause);
    }
}

void Monkey::AwaitEventWindow() {
    if (!SaveData::hasInstance() || !Save().isLoaded()) return;
    const SpecialStageSave& event = Save().specialStage();
    // The window is set when the world map first shows after the last one; until then there is none to wait for.
    const double wait = (event.openTimeUtcClient - DateTime::UtcNow()).totalSeconds();
    if (event.IsOpenedClient() || wait <= 0 || wait > k_LongestClockShift) return;
    // Somewhere in the window's first hour, which leaves time enough to reach the stage before it closes.
    Do(fmt::format("clock on {:.0f}", wait + m_Random.Range(1.0f, 3600.0f)));
}

void Monkey::FindReachable() {
    m_Reachable.clear();
    m_IsAnyUntried = false;
    for (const Ref<Control>& control : World::FindAll<Control>()) {
        const std::optional<Vec2> point = Objects::ReachOf(control->Object()).point;
        if (!point) continue;
        m_Reachable.push_back({*point, &control->Object(), m_Curiosity.WeightOf(control->Object())});
        m_IsAnyUntried = m_IsAnyUntried || m_Curiosity.IsUntried(control->Object());
    }
}

void Monkey::TapSomething() {
    if (m_Reachable.empty()) return TapAnywhere();
    // The controls tapped least are the likeliest: whatever lies behind them has been seen least.
    double total = 0;
    for (const Reachable& reachable : m_Reachable) total += reachable.weight;
    double pick = m_Random.Range(0.0f, 1.0f) * total;
    const Reachable* chosen = &m_Reachable.back();
    for (const Reachable& reachable : m_Reachable) {
        pick -= reachable.weight;
        if (pick < 0) {
            chosen = &reachable;
            break;
        }
    }
    Note(fmt::format("a tap on {}", chosen->control->Name()));
    m_Curiosity.Tapped(*chosen->control);
    m_Finger.Tap(chosen->spot);
}

void Monkey::TapAnywhere() {
    m_Finger.Tap(AnySpot());
}

void Monkey::Swipe() {
    m_Finger.Swipe(AnySpot(), AnySpot(), m_Random.Range(0.05f, 0.6f));
}

void Monkey::Hold() {
    m_Finger.Hold(AnySpot(), m_Random.Range(0.2f, static_cast<float>(k_LongestHold)));
}

void Monkey::PressBack() {
    Do("back");
}

void Monkey::Minimise() {
    Do(fmt::format("away {:.0f}", AnyTime(k_LongestAbsence)));
}

void Monkey::SetClockOn() {
    const double shift = AnyTime(k_LongestClockShift);
    Do(m_Random.Value() < 0.5f ? fmt::format("clock on {:.0f}", shift)
                               : fmt::format("away {:.0f} with clock on {:.0f}", AnyTime(60), shift));
}

void Monkey::SetClockBack() {
    const double shift = AnyTime(k_LongestClockShift);
    Do(m_Random.Value() < 0.5f ? fmt::format("clock back {:.0f}", shift)
                               : fmt::format("away {:.0f} with clock back {:.0f}", AnyTime(60), shift));
}

void Monkey::Restart() {
    Relaunch(m_Random.Value() < 0.5f ? "restart" : fmt::format("restart after {:.0f}", AnyTime(k_LongestRestartPause)));
}

void Monkey::Kill() {
    Relaunch("kill");
}

void Monkey::Do(const std::string& command) {
    Note(command);
    Script line;
    line.AddCommands(command);
    Command::Run(m_Play, Arguments(line.Lines().front().words));
}

void Monkey::Relaunch(const std::string& command) {
    fmt::print("{:>6}  the monkey's move {}: {}\n", AsClock(Now()), m_Moves, command);
    auto& carried = m_Play.carried.remembered;
    carried[std::string(k_Seconds)] = fmt::format("{}", Now());
    carried[std::string(k_Moves)] = fmt::format("{}", m_Moves);
    carried[std::string(k_ProgressAt)] = fmt::format("{}", m_Watchdog.progressAt());
    carried[std::string(k_Screens)] = m_Tour.Carried();
    carried[std::string(k_Counters)] = m_Ledger.Carried();
    carried[std::string(k_Curiosity)] = m_Curiosity.Carried();
    --m_Play.carried.nextLine;
    Do(command);
    Fail("the game did not restart");
}

Vec2 Monkey::AnySpot() {
    const Vec2 spot = View::rect().Size() * Vec2(m_Random.Value(), m_Random.Value());
    Note(fmt::format("a touch at {:.0f} {:.0f}", spot.x, spot.y));
    return spot;
}

void Monkey::Note(std::string move) {
    m_Recent.push_back(std::move(move));
    while (m_Recent.size() > k_RecentMoves) m_Recent.pop_front();
}

double Monkey::AnyTime(double longest) {
    return std::exp(m_Random.Range(0.0f, static_cast<float>(std::log(longest))));
}

std::string Monkey::Recent() const {
    return fmt::to_string(fmt::join(m_Recent, ", "));
}
