/*
 * Events move the targets, and Ease, called again and again, brings the shown amounts after them
 * and writes a text when its amount has changed. Reset touches just the targets, so the display
 * still glides there, while Snap also sets the shown amounts and writes both texts.
 */
#include "game/hud/WalletCounters.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/state/SaveData.h"

namespace {
void EaseOne(NumberSet& shown, NumberSet target, float speed, Text& text) {
    if (shown == target) return;
    const NumberSet next = NumberSet::Lerp(shown, target, speed);
    // Rounding can leave the last step too small to take.
    shown = next == shown ? target : next;
    text.SetText(shown.ToString());
}
}  // namespace

void WalletCounters::Reset() {
    m_TargetCoin = Save().coin();
    m_TargetRodad = NumberSet(Save().rodad());
}

void WalletCounters::Snap(Text& coinText, Text& rodadText) {
    Reset();
    m_DisplayCoin = m_TargetCoin;
    m_DisplayRodad = m_TargetRodad;
    coinText.SetText(m_DisplayCoin.ToString());
    rodadText.SetText(m_DisplayRodad.ToString());
}

// The wallet caps the target: with a target of 100 and 150 in the wallet, a landed 50 gives 150,
// and the same 50 arriving after a Reset to 150 still gives 150.
void WalletCounters::IncreaseCoin(NumberSet value) {
    m_TargetCoin = std::min(m_TargetCoin + value, Save().coin());
}

void WalletCounters::DecreaseCoin(NumberSet value) {
    m_TargetCoin = std::max(m_TargetCoin - value, Save().coin());
}

void WalletCounters::IncreaseRodad(int64_t value) {
    m_TargetRodad = std::min(m_TargetRodad + NumberSet(value), NumberSet(Save().rodad()));
}

void WalletCounters::DecreaseRodad(int64_t value) {
    m_TargetRodad = std::max(m_TargetRodad - NumberSet(value), NumberSet(Save().rodad()));
}

void WalletCounters::Ease(float speed, Text& coinText, Text& rodadText) {
    EaseOne(m_DisplayCoin, m_TargetCoin, speed, coinText);
    EaseOne(m_DisplayRodad, m_TargetRodad, speed, rodadText);
}
