#pragma once

#include <cstdint>
#include <string_view>

#include "game/core/NumberSet.h"

/// Every balance of the wallet at one moment.
struct WalletBalances {
    NumberSet coin;
    int64_t rodad = 0;
    int64_t moonstone = 0;
    int64_t powder = 0;
    int64_t timeShard = 0;
    int64_t survivor = 0;
    int64_t settler = 0;
    int ticket = 0;

    bool operator==(const WalletBalances&) const = default;
};

/// One operation on the wallet as a whole: a gain, a cost, a reset or a load. An operation that calls another is
/// still one, so that a book kept from these adds up.
struct WalletOperation {
    /// The operation's own name, such as "IncreaseCoin".
    std::string_view name;
    /// What the gain or the cost was for, when its caller said.
    std::string_view reason;
    WalletBalances before;
    WalletBalances after;
};
