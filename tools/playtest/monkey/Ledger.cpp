/*
 * Checks during a playthrough that the wallet changes only through its recorded operations, and
 * that the counters on screen agree with it. A book subscribed to the save follows the operations
 * and keeps the first fault it meets, which the next look at the balances raises. The counters are
 * compared separately and get some time to catch up. Observe has to run before WatchCounters,
 * which does nothing until a book is open. Only the tallies of comparisons are carried over
 * restarts; the book is opened anew.
 */
#include "tools/playtest/monkey/Ledger.h"

#include <array>
#include <functional>
#include <sstream>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TextFormat.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Objects.h"
#include "tools/playtest/Playthrough.h"
#include "tools/playtest/monkey/Watchdog.h"

namespace {

/// A counter eases to its figure within a second or two, and a gain that flies to it lands within a few.
constexpr double k_LongestWrongCounter = 10;

// Gives every balance as a NumberSet, whatever its type in the wallet, so that one loop can
// compare and print them all.
struct Currency {
    std::string_view name;
    std::function<NumberSet(const WalletBalances&)> amount;
};

// The names are keys as well as words for messages: `Counter::currency` must repeat one of them
// exactly, or the counter's last operation is not found and it gets no fresh grace after a change.
const std::array<Currency, 8> k_Currencies{{
    {"coins", [](const WalletBalances& wallet) { return wallet.coin; }},
    {"premium currency", [](const WalletBalances& wallet) { return NumberSet(wallet.rodad); }},
    {"moonstone", [](const WalletBalances& wallet) { return NumberSet(wallet.moonstone); }},
    {"powder", [](const WalletBalances& wallet) { return NumberSet(wallet.powder); }},
    {"time shards", [](const WalletBalances& wallet) { return NumberSet(wallet.timeShard); }},
    {"survivors", [](const WalletBalances& wallet) { return NumberSet(wallet.survivor); }},
    {"settlers", [](const WalletBalances& wallet) { return NumberSet(wallet.settler); }},
    {"tickets", [](const WalletBalances& wallet) { return NumberSet(wallet.ticket); }},
}};

/// A counter on screen, and what it shows of the wallet when it agrees with it.
struct Counter {
    // Parent and name of the text object. It must hold no blanks, as `Carried` writes it as one
    // word and the constructor reads it back as one.
    std::string_view object;
    std::string_view currency;
    // Must give the very text that the game writes, since whole strings are compared. Counters of
    // one currency can differ in this: moonstone is written in three ways below.
    std::function<std::string(const WalletBalances&)> shows;
};

std::string AsAmount(NumberSet amount) {
    return amount.ToString();
}

// Every figure on screen that shows a balance of the wallet as it stands. The citizens beside the Moon's button count
// every survivor ever rescued, which is no balance, and prices and rewards are amounts, not balances.
const std::array<Counter, 14> k_Counters{{
    {"CoinCounter/coinCounterText", "coins", [](const WalletBalances& wallet) { return AsAmount(wallet.coin); }},
    {"RodadCounter/rodadText", "premium currency",
     [](const WalletBalances& wallet) { return AsAmount(NumberSet(wallet.rodad)); }},
    {"HQCoinCounter/coinTextMesh", "coins", [](const WalletBalances& wallet) { return AsAmount(wallet.coin); }},
    {"HQRodadCounter/rodadText", "premium currency",
     [](const WalletBalances& wallet) { return AsAmount(NumberSet(wallet.rodad)); }},
    {"ShopHeader/moonstoneText", "moonstone",
     [](const WalletBalances& wallet) { return Format("{0:N0}", wallet.moonstone); }},
    {"herosPopup/moonstoneCountText", "moonstone",
     [](const WalletBalances& wallet) { return FormatNumber(wallet.moonstone); }},
    {"moonSideButtonsCanvasGroup/moonstoneText", "moonstone",
     [](const WalletBalances& wallet) { return std::to_string(wallet.moonstone); }},
    {"hqTimeTravelPanel/ownTimeShardText", "time shards",
     [](const WalletBalances& wallet) { return FormatNumber(wallet.timeShard); }},
    {"kaijuCardSelectPopup/currentPowderText", "powder",
     [](const WalletBalances& wallet) { return FormatNumber(wallet.powder); }},
    {"kaijuCardSelectPopup/selectedCardCurrentPowderText", "powder",
     [](const WalletBalances& wallet) { return FormatNumber(wallet.powder); }},
    {"cardEnchantConfirmPopup/currentPowderText", "powder",
     [](const WalletBalances& wallet) {
         // The number is formatted first and then set into the game's own sentence, so the
         // comparison covers both.
         return FormatGameText("CardPopup_MyCardPowder", FormatNumber(wallet.powder));
     }},
    {"artifactLotsPopup/currentTimeShardText", "time shards",
     [](const WalletBalances& wallet) { return FormatNumber(wallet.timeShard); }},
    {"moonSideButtonsCanvasGroup/settlerText", "settlers",
     [](const WalletBalances& wallet) { return std::to_string(wallet.settler); }},
    {"movieDungeonReadyPopup/enterCountText", "tickets",
     [](const WalletBalances& wallet) {
         // Shows the balance beside the daily maximum: 3 tickets with a maximum of 5 read "3 / 5".
         return Format("{0} / {1}", wallet.ticket, GameData::ConstantInt(MetaData::k_ConstantID_TicketDayMax));
     }},
}};

/// Gains that come many at a time, from every monster that falls or every spot that is swiped.
bool IsStream(std::string_view reason) {
    for (const std::string_view stream : {"stage", "swipe", "hero", "pet", "firebuilding", "rescue"}) {
        if (reason == stream) return true;
    }
    // An operation that gives no reason counts as a stream too.
    return reason.empty();
}

// Names only the currencies that differ, as in "coins from 5 to 8, powder from 2 to 0". Equal
// balances give an empty text.
std::string Changes(const WalletBalances& before, const WalletBalances& after) {
    std::string changes;
    for (const Currency& currency : k_Currencies) {
        const NumberSet from = currency.amount(before), to = currency.amount(after);
        if (from == to) continue;
        changes += fmt::format("{}{} from {} to {}", changes.empty() ? "" : ", ", currency.name, from.ToString(),
                               to.ToString());
    }
    return changes;
}

bool IsSaveLoaded() {
    return SaveData::hasInstance() && Save().isLoaded();
}

}  // namespace

Ledger::Ledger(const Playthrough& play, std::string_view carried) : m_Play(play) {
    // Reads pairs of a name and a count until the text runs out, so an empty text leaves the
    // tallies empty.
    std::istringstream words{std::string(carried)};
    std::string name;
    int looks = 0;
    while (words >> name >> looks) m_Compared[name] = looks;
}

std::string Ledger::Carried() const {
    std::string text;
    for (const auto& [name, looks] : m_Compared) text += fmt::format("{} {} ", name, looks);
    return text;
}

std::string Ledger::Entry::Key() const {
    return fmt::format("{}:{}:{}", name, reason, Changes(before, after));
}

std::string Ledger::Entry::Describe() const {
    return reason.empty() ? name : fmt::format("{} ({})", name, reason);
}

void Ledger::Book::Record(const WalletOperation& operation) {
    // The entry is kept after the operation is over, so it takes its own copies of the name and
    // the reason.
    Entry entry{.name = std::string(operation.name),
                .reason = std::string(operation.reason),
                .before = operation.before,
                .after = operation.after,
                .at = play->PlayedSeconds()};
    // A fault is kept for the next look, as the game's own code is running now.
    if (fault.empty() && balances && operation.before != *balances) {
        // Each operation must begin where the last one ended. If the books stand at 100 coins and
        // an operation begins at 150, the 50 came from elsewhere. Only the first fault is kept, as
        // later ones may merely follow from it.
        fault = fmt::format("{} found {} with no operation on the wallet since {}", entry.Describe(),
                            Changes(*balances, operation.before), last ? last->Describe() : "the books opened");
    }
    // Operations within one frame carry the same time, so a different time means that a new frame
    // has begun.
    if (entry.at != frameAt) {
        frameAt = entry.at;
        frameKeys.clear();
    }
    if (fault.empty() && !IsStream(entry.reason) && !frameKeys.insert(entry.Key()).second) {
        fault = fmt::format("{} was made twice in one frame: {} each time", entry.Describe(),
                            Changes(entry.before, entry.after));
    }
    // Noted only for the currencies that changed, so that spending powder gives a wrong coin
    // counter no extra time.
    for (const Currency& currency : k_Currencies) {
        if (currency.amount(entry.before) != currency.amount(entry.after)) lastOn[std::string(currency.name)] = entry;
    }
    // Taken over even after a fault, so that the next operation is measured against the real
    // balances.
    balances = entry.after;
    // Moved last, as the lines above still copy from the entry.
    last = std::move(entry);
}

// Starts a new book on the present save. Its balances are taken as they stand, so nothing that
// happened before this is checked.
void Ledger::Open() {
    m_OpenedOn = &Save();
    m_Book = std::make_shared<Book>();
    m_Book->play = &m_Play;
    m_Book->balances = Save().balances();
    m_WrongFor.clear();
    // The handler stays with the save and may outlast the book. It holds the book weakly, so once
    // the ledger has dropped or replaced it, the handler finds nothing to lock and does nothing.
    Save().onWalletOperation.Add([book = std::weak_ptr<Book>(m_Book)](const WalletOperation& operation) {
        if (const auto open = book.lock()) open->Record(operation);
    });
}

void Ledger::Observe() {
    if (!IsSaveLoaded()) return;
    // A different SaveData object means a different wallet, and going on with the old book would
    // report its balances as a fault.
    if (m_OpenedOn != &Save() || !m_Book) Open();
    WatchBalances();
}

void Ledger::WatchBalances() {
    Book& book = *m_Book;
    // A fault noted during an operation goes first, because it names the operation that met it;
    // the balances have moved on since.
    if (!book.fault.empty()) Fail("the ledger: {}", book.fault);
    // Catches what no operation reported: a balance written directly since the last one, even if
    // no further operation follows.
    if (const WalletBalances held = Save().balances(); held != book.balances) {
        Fail("the ledger: {} with no operation on the wallet since {}", Changes(*book.balances, held),
             book.last ? book.last->Describe() : "the books opened");
    }
}

void Ledger::WatchCounters() {
    if (!IsSaveLoaded() || !m_Book) return;
    // The process's own seconds, which the operations are stamped with too: the monkey's clock runs on across
    // restarts, and against it every operation after one would seem old.
    const double now = m_Play.PlayedSeconds();
    const WalletBalances held = Save().balances();
    // The first look has nothing to measure from, so it adds no time to any counter.
    const double sinceLastLook = m_LastLook ? now - *m_LastLook : 0;
    const bool isHeld = Watchdog::IsHeld();
    m_LastLook = now;
    for (const Counter& counter : k_Counters) {
        const std::string name(counter.object);
        const std::vector<SceneObject*> found = Objects::Matching(Word{.text = name});
        // Empty when the object is missing, hidden or without text. Only the first match is looked
        // at.
        const std::optional<std::string> shown =
            !found.empty() && Objects::IsVisible(*found.front()) ? Objects::TextOf(*found.front()) : std::nullopt;
        if (shown) ++m_Compared[name];
        // Agreeing or leaving the screen wipes the time gathered so far, so a counter must be
        // wrong in one unbroken stretch to fail.
        if (!shown || *shown == counter.shows(held)) {
            m_WrongFor.erase(name);
            continue;
        }
        // Gains fly to their counter, and wait while a popup or the fever holds the game.
        const auto last = m_Book->lastOn.find(std::string(counter.currency));
        const bool hasMoved = last != m_Book->lastOn.end();
        double& wrongFor = m_WrongFor[name];
        // An operation since the last look starts the wait again. With looks at 20 and 22 s, one
        // at 21 s sets it to 0. If none follows and looks stay 2 s apart, the time grows 2, 4 and
        // so on; 10 still passes, and 12 fails.
        if (hasMoved && last->second.at > now - sinceLastLook) {
            wrongFor = 0;
        } else if (!isHeld) {
            // While the game is held the time neither grows nor starts again; it goes on from the
            // same figure afterwards.
            wrongFor += sinceLastLook;
        }
        if (wrongFor <= k_LongestWrongCounter) continue;
        Fail("the ledger: {} has shown {} for {:.0f} s while the wallet holds {} {}, {}", name, *shown, wrongFor,
             counter.shows(held), counter.currency,
             hasMoved ? fmt::format("which {} left there", last->second.Describe())
                      : std::string("with no operation on them since the books opened"));
    }
}

// Goes through the table and not through the tallies, so counters that never appeared are listed
// too, and carried names that are no longer in the table are left out.
void Ledger::Finish() const {
    std::vector<std::string> compared, never;
    for (const Counter& counter : k_Counters) {
        const auto found = m_Compared.find(std::string(counter.object));
        if (found == m_Compared.end()) {
            never.emplace_back(counter.object);
        } else {
            compared.push_back(fmt::format("{} {}", counter.object, found->second));
        }
    }
    fmt::print("Counters held against the wallet, and how often: {}.\n", fmt::join(compared, ", "));
    if (!never.empty()) fmt::print("Counters never on screen: {}.\n", fmt::join(never, ", "));
}
