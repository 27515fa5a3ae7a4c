#pragma once

#include "game/core/NumberSet.h"

class Text;

/// The coin and premium amounts that a wallet counter shows. Each eases to a target that the wallet's events move and
/// that never passes the wallet, so a gain shown by a fly effect that has not landed yet is not counted twice.
class WalletCounters {
public:
    /// Aims both counters at the wallet as it stands.
    void Reset();
    /// Shows the wallet as it stands at once.
    void Snap(Text& coinText, Text& rodadText);
    void IncreaseCoin(NumberSet value);
    void DecreaseCoin(NumberSet value);
    void IncreaseRodad(int64_t value);
    void DecreaseRodad(int64_t value);
    /// Moves each shown amount a share `speed` of the way to its target and writes it where it changed.
    void Ease(float speed, Text& coinText, Text& rodadText);

    NumberSet targetCoin() const { return m_TargetCoin; }
    NumberSet displayCoin() const { return m_DisplayCoin; }

private:
    NumberSet m_DisplayCoin, m_TargetCoin;
    NumberSet m_DisplayRodad, m_TargetRodad;
};
