/*
 * Writes the records for currency, items and heroes gained or spent. The caller fills the public
 * fields and calls SendLog, and ToJson puts those fields under keys of the same names. The premium
 * currency records add the player's place and level themselves, while the others hand their line
 * to WithProgress. Sending a premium spend can change the record's own fields first.
 */
#include "game/telemetry/records/WalletLogs.h"

#include "game/platform/Zib.h"

JsonLine UserCashMoneyGetLog::ToJson() const {
    return JsonLine()
        .Add("cashmoneyaft", cashmoneyaft)
        .Add("cashmoneyget", cashmoneyget)
        .Add("cashmoneygettype", cashmoneygettype)
        .Add("cashmoneytype", cashmoneytype)
        .Add("fieldid", FieldID())
        .Add("subfieldid", SubFieldID())
        .Add("userlevel", UserLevel());
}

void UserCashMoneyUseLog::SendLog() {
    if (Zib::Instance().GetCountryLetterCode() == "JP") {
        // Cleared before Send so that ToJson sees the zeros: a spend of 30 that leaves 70 goes out
        // as 0 and 0. The two type fields are still sent. The object keeps the zeros, so a caller
        // cannot read the amounts back afterwards.
        cashmoneyaft = 0;
        cashmoneyuse = 0;
    }
    Send("User_CashMoneyUse");
}

JsonLine UserCashMoneyUseLog::ToJson() const {
    return JsonLine()
        .Add("cashmoneyaft", cashmoneyaft)
        .Add("cashmoneyuse", cashmoneyuse)
        .Add("cashmoneyusetype", cashmoneyusetype)
        .Add("cashmoneytype", cashmoneytype)
        .Add("fieldid", FieldID())
        .Add("subfieldid", SubFieldID())
        .Add("userlevel", UserLevel());
}

// Carries both a whole amount and a coin amount split into number and notation. Both forms are
// passed on whichever the caller filled, so the unused one goes out with its default of 0.
JsonLine UserGameMoneyGetLog::ToJson() const {
    return WithProgress(JsonLine()
                            .Add("gamemoneyget", gamemoneyget)
                            .Add("gamemoneyaft", gamemoneyaft)
                            .Add("gamemoneytype", gamemoneytype)
                            .Add("gamemoneygettype", gamemoneygettype)
                            .Add("coinnumberget", coinnumberget)
                            .Add("coinnotationget", coinnotationget)
                            .Add("coinnumberaft", coinnumberaft)
                            .Add("coinnotationaft", coinnotationaft)
                            .Add("actionid", actionid));
}

JsonLine UserGameMoneyUseLog::ToJson() const {
    return WithProgress(JsonLine()
                            .Add("gamemoneyuse", gamemoneyuse)
                            .Add("gamemoneyaft", gamemoneyaft)
                            .Add("gamemoneytype", gamemoneytype)
                            .Add("gamemoneyusetype", gamemoneyusetype));
}

JsonLine UserItemGetLog::ToJson() const {
    return WithProgress(JsonLine()
                            .Add("itemtype", itemtype)
                            .Add("itemid", itemid)
                            .Add("itemgrade", itemgrade)
                            .Add("itemlevel", itemlevel)
                            .Add("itemget", itemget)
                            .Add("itemaft", itemaft)
                            .Add("itemgettype", itemgettype));
}

JsonLine UserPetGetLog::ToJson() const {
    return WithProgress(JsonLine().Add("petid", petid).Add("petgettype", petgettype));
}
