#pragma once

#include <memory>

#include "engine/scene/PrefabSingleton.h"
#include "game/platform/PlatformBase.h"

/// The game's door to its platform: signing in, local notifications, the support page and web pages.
/// It lives for the whole run. Call `Init` before anything else.
class PlatformManager : public PrefabSingleton<PlatformManager> {
public:
    enum class PlatformType { DEFAULT, ZIB, MSDK };

    PlatformType nowPlatformType = PlatformType::DEFAULT;
    std::unique_ptr<PlatformBase> platform;

    /// Acts once per run. It also brings up what else faces the outside world for that long: the developer log, the
    /// screens of the local services and the notices about the preference store.
    void Init();

    void Run(Callback onSucceeded, Handler<std::string> onUpdate, PlatformBase::ResultHandler onFailed) const;
    void Logout(Callback onFinished) const { platform->Logout(std::move(onFinished)); }

    void ShowBanner(PlatformBase::ResultHandler onResult) const { platform->ShowBanner(std::move(onResult)); }
    void ShowEndingBanner() const { platform->ShowEndingBanner(); }
    /// The banner, then the customer-service page.
    void ShowBasePlate(PlatformBase::ResultHandler onResult);
    void ShowWeb(const std::string& title, const std::string& url, Callback onClose) const;

    void SendLocalPush(int id, TimeSpan delay, const std::string& message, const std::string& meta) const;
    void SendLocalPush(int id, int second, const std::string& message, const std::string& meta) const;
    void CancelLocalPush(int id) const { platform->CancelLocalPush(id); }
    void CancelLocalPushAll() const { platform->CancelLocalAllPush(); }
    void ChangeLanguage(GameLanguage language) const { platform->ChangeLanguage(language); }

    COMPONENT(PlatformManager, Component)

protected:
    void OnDisabled() override;
};
