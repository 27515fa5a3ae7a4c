#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/state/WalletOperation.h"

class Playthrough;

/// Keeps the books of the wallet while the monkey plays, and fails the script where they and the game differ: a
/// balance that moved with no operation on the wallet, a counter on screen that stays away from what the wallet
/// holds, or one purchase or payout made twice at once. Times are in seconds of play of this process.
class Ledger {
public:
    /// Takes up the counts of counters compared that `Carried` gave back, if any.
    Ledger(const Playthrough& play, std::string_view carried);

    /// Call it after every move.
    void Observe();
    /// Compares the counters on screen with the wallet; now and then is enough, as they are given seconds to agree.
    void WatchCounters();
    /// Which counters were on screen to be compared, how often, and which never were.
    void Finish() const;
    std::string Carried() const;

private:
    /// An operation as the books keep it.
    struct Entry {
        std::string name;
        std::string reason;
        WalletBalances before;
        WalletBalances after;
        double at = 0;
        /// Equal for the same operation, reason and amounts.
        std::string Key() const;
        std::string Describe() const;
    };
    /// What the subscription to the wallet fills in, which outlives no ledger.
    struct Book {
        const Playthrough* play = nullptr;
        std::optional<WalletBalances> balances;
        std::optional<Entry> last;
        /// The last operation that moved each currency, by the currency's name.
        std::map<std::string, Entry> lastOn;
        /// The operations of the frame that the last one was made in.
        double frameAt = -1;
        std::set<std::string> frameKeys;
        std::string fault;

        void Record(const WalletOperation& operation);
    };

    /// Opens the books on a save that has just loaded, in this process or after a restart.
    void Open();
    void WatchBalances();

    const Playthrough& m_Play;
    std::shared_ptr<Book> m_Book;
    const void* m_OpenedOn = nullptr;
    /// How long each counter on screen has shown what the wallet does not hold, while nothing held the game and no
    /// operation moved its currency, by the counter's name.
    std::map<std::string, double> m_WrongFor;
    /// How many looks found each counter on screen, by the counter's name.
    std::map<std::string, int> m_Compared;
    std::optional<double> m_LastLook;
};
