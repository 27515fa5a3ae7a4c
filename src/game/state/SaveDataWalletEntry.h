/*
 * Folds nested wallet changes into one event. Each entry snapshots the balances and raises a
 * shared depth; the destructor that brings the depth back to zero compares and raises
 * onWalletOperation if they differ.
 */
#pragma once

#include <string_view>

#include "game/state/SaveData.h"

class SaveData::WalletEntry {
public:
    WalletEntry(SaveData& save, std::string_view name, std::string_view reason = {})
        : m_Save(save), m_Name(name), m_Reason(reason), m_Before(save.balances()) {
        ++m_Save.m_WalletDepth;
    }
    WalletEntry(const WalletEntry&) = delete;
    WalletEntry& operator=(const WalletEntry&) = delete;
    ~WalletEntry() {
        if (--m_Save.m_WalletDepth > 0) return;
        const WalletBalances after = m_Save.balances();
        if (after != m_Before) m_Save.onWalletOperation.Raise({m_Name, m_Reason, m_Before, after});
    }

private:
    SaveData& m_Save;
    /* Views, not copies: the text behind both must outlive the entry. */
    std::string_view m_Name;
    std::string_view m_Reason;
    WalletBalances m_Before;
};
