#include <cmath>

#include "game/hud/popups/AbsentIncomePopup.h"
#include "game/hud/popups/InGamePopupManager.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/values/LoadedSave.h"

namespace {

NumberSet g_CoinBefore;
NumberSet g_Income;

/// The sum that the open offer shows, or else what the city has earned so far.
NumberSet IncomeDue() {
    if (InGamePopupManager::hasInstance()) {
        const AbsentIncomePopup& popup = *InGamePopupManager::Instance().absentIncomePopup;
        if (popup.IsActive()) return popup.offer();
    }
    return LoadedSave().currentCity()->absentIncome();
}

const Command k_Note("note", "income",
                     "Keeps the wallet and the absent income that is due, as its popup shows it, for income.timesPaid.",
                     [](Playthrough&, Arguments& arguments) {
                         arguments.Require("income");
                         g_CoinBefore = LoadedSave().coin();
                         g_Income = IncomeDue();
                         if (g_Income == 0) Fail("no income is due");
                     });

/// To a tenth, so that the few seconds of battle since then do not count.
const Value k_TimesPaid("income.timesPaid", [] {
    return std::round(((LoadedSave().coin() - g_CoinBefore) / g_Income).ToDouble() * 10) / 10;
});

}  // namespace
