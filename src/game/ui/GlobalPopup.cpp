/*
 * Turns each request for a common popup into a list of string parameters and its callbacks, and
 * hands them to the popup concerned. Requests given to `Enqueue` wait for their turn, while the
 * reward notice and the background loading are initialised directly. Enabling the component resets
 * the popup layers below it, so what was queued there before is dropped.
 */
#include "game/ui/GlobalPopup.h"

#include "game/app/GameBase.h"
#include "game/core/MetaData.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/PopupController.h"

DEFINE_COMPONENT(GlobalPopup)

namespace {
// Fixes the positions the notice-like popups share: title, message, button text. An empty button
// text is replaced before the request is queued, so the `{}` of `OpenExitPopup` arrives as the
// text of "Ok".
std::vector<std::string> NoticeTexts(std::string title, std::string message, std::string buttonText) {
    if (buttonText.empty()) buttonText = GameData::Instance().GetText(MetaData::k_TextID_Ok);
    return {std::move(title), std::move(message), std::move(buttonText)};
}
}  // namespace

void GlobalPopup::Init() {
    PopupController::InitAllBelow(Object());
}

void GlobalPopup::OpenCommonNoticePopup(std::string title, std::string message, std::string buttonText,
                                        Callback okCallback, Callback cancelCallback) {
    commonNoticePopup->Enqueue(NoticeTexts(std::move(title), std::move(message), std::move(buttonText)),
                               std::move(okCallback), std::move(cancelCallback));
}

void GlobalPopup::OpenCommonYesNoPopup(std::string title, std::string message, std::string buttonText,
                                       Callback okCallback, Callback cancelCallback) {
    commonYesNoPopup->Enqueue(NoticeTexts(std::move(title), std::move(message), std::move(buttonText)),
                              std::move(okCallback), std::move(cancelCallback));
}

void GlobalPopup::OpenRateUsPopup(std::string title, std::string message, std::string buttonText, Callback okCallback,
                                  Callback cancelCallback) {
    rateUsPopup->Enqueue(NoticeTexts(std::move(title), std::move(message), std::move(buttonText)),
                         std::move(okCallback), std::move(cancelCallback));
}

void GlobalPopup::OpenExitPopup() {
    const GameData& data = GameData::Instance();
    exitPopup->Enqueue(
        NoticeTexts(data.GetText(MetaData::k_TextID_ExitGameTitle), data.GetText(MetaData::k_TextID_ExitGame), {}),
        &GameBase::ExitGame);
}

void GlobalPopup::OpenNormalPopup(std::string text, NormalPopup::ButtonType buttonType, Callback okCallback,
                                  Callback cancelCallback) {
    // Parameters are strings, so the button type travels as the name of its enum value.
    normalPopup->Enqueue({std::move(text), std::string(EnumName(buttonType))}, std::move(okCallback),
                         std::move(cancelCallback));
}

void GlobalPopup::OpenRewardNoticePopup(std::string value, Callback okCallback) {
    // Bypasses `Enqueue`, so the whole `PopupInfo` is built by hand, popup reference included.
    rewardPopup->Init({rewardPopup, {std::move(value)}, std::move(okCallback), {}});
}

void GlobalPopup::OpenMailboxPopup(Callback okCallback) {
    mailboxPopup->Enqueue({}, std::move(okCallback));
}

void GlobalPopup::OpenMailboxRewardPopup(std::vector<std::string> param, Callback okCallback) {
    mailboxRewardPopup->Enqueue(std::move(param), std::move(okCallback));
}

void GlobalPopup::OpenOfferwallBalanceNotice(std::string rewardType, Handler<int64_t> flyRodad) {
    const int amount = Save().balance();
    if (amount <= 0) return;
    // The amount, type and handler are captured by value, because the callback runs after this
    // method has returned.
    OpenRewardNoticePopup(std::to_string(amount), [amount, rewardType, flyRodad] {
        // The mailbox may have paid some of it while the notice was up.
        SaveData& save = Save();
        // Neither more than was offered nor more than is left: offered 500 with 200 left pays 200,
        // offered 500 with 800 there by now pays 500.
        const int paid = std::min(amount, save.balance());
        if (paid <= 0) return;
        // Runs before the transfer, so a handler that reads the save still finds the old amounts.
        flyRodad(paid);
        save.BalanceToRodad(paid, rewardType, true);
        save.SaveCore();
    });
}

void GlobalPopup::OpenLoadingPopup(std::string text, float closeTimer, Callback okCallback) {
    // While the popup is up, a further request is dropped whole, with its text, timer and
    // callback.
    if (!loadingPopup->IsActive())
        loadingPopup->Enqueue({std::move(text), fmt::to_string(closeTimer)}, std::move(okCallback));
}

void GlobalPopup::CloseLoadingPopup() {
    // Ends through `OkEvent`, unlike the background loading, which is merely deactivated.
    if (loadingPopup->IsActive()) loadingPopup->OkEvent();
}

void GlobalPopup::OpenBackgroundLoading(float autoCloseTimer) {
    // The text position is left empty so that the timer stays second, as in the loading popup.
    if (!backgroundLoading->IsActive()) backgroundLoading->Init({.paramArray = {"", fmt::to_string(autoCloseTimer)}});
}

void GlobalPopup::CloseBackgroundLoading() {
    backgroundLoading->SetActive(false);
}
