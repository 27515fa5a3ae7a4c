#pragma once

#include "game/ui/popups/NormalPopup.h"

/// Holds the popups that any scene may need. An empty button text stands for the text of "Ok".
class GlobalPopup : public Component {
public:
    Ref<BasePopup> backgroundLoading;
    Ref<BasePopup> loadingPopup;
    Ref<BasePopup> normalPopup;
    Ref<BasePopup> commonNoticePopup;
    Ref<BasePopup> commonYesNoPopup;
    Ref<BasePopup> rateUsPopup;
    Ref<BasePopup> exitPopup;
    Ref<BasePopup> rewardPopup;
    Ref<BasePopup> mailboxPopup;
    Ref<BasePopup> mailboxRewardPopup;

    void Init();

    void OpenCommonNoticePopup(std::string title, std::string message, std::string buttonText = {},
                               Callback okCallback = {}, Callback cancelCallback = {});
    void OpenCommonYesNoPopup(std::string title, std::string message, std::string buttonText = {},
                              Callback okCallback = {}, Callback cancelCallback = {});
    void OpenRateUsPopup(std::string title, std::string message, std::string buttonText = {}, Callback okCallback = {},
                         Callback cancelCallback = {});
    void OpenExitPopup();
    void OpenNormalPopup(std::string text, NormalPopup::ButtonType buttonType, Callback okCallback = {},
                         Callback cancelCallback = {});

    /// With a timer above 0 it closes by itself; the callback runs however it closes.
    /// Shown at once, not queued.
    void OpenRewardNoticePopup(std::string value, Callback okCallback);
    /// The callback runs once, however the mailbox and its summary close.
    void OpenMailboxPopup(Callback okCallback = {});
    void OpenMailboxRewardPopup(std::vector<std::string> param, Callback okCallback);
    /// Offers the offerwall balance; its ok flies the amount and pays it, never more than is left by then.
    void OpenOfferwallBalanceNotice(std::string rewardType, Handler<int64_t> flyRodad);

    void OpenLoadingPopup(std::string text, float closeTimer, Callback okCallback = {});
    void CloseLoadingPopup();
    void OpenBackgroundLoading(float autoCloseTimer);
    void CloseBackgroundLoading();

    COMPONENT(GlobalPopup, Component,
              FIELDS(backgroundLoading, loadingPopup, normalPopup, commonNoticePopup, commonYesNoPopup, rateUsPopup,
                     exitPopup),
              OPTIONAL(rewardPopup, mailboxPopup, mailboxRewardPopup), ACTIONS(OpenExitPopup, CloseLoadingPopup))

protected:
    void OnEnabled() override { Init(); }
};
