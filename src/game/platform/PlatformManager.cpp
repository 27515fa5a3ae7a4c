/*
 * Picks the platform once, by whether there is an account service, and passes the game's requests
 * on to it. Init also attaches the components that live as long as this object. ShowBasePlate is
 * the one request with a path of its own, as it puts the banner before the page.
 */
#include "game/platform/PlatformManager.h"

#include <algorithm>
#include <array>

#include "game/ads/OfferwallManager.h"
#include "game/platform/PlatformDefault.h"
#include "game/platform/PlatformZib.h"
#include "game/platform/StoreNotices.h"
#include "game/platform/screens/GamePresenter.h"
#include "game/telemetry/W86Logger.h"
#include "services/Services.h"

DEFINE_COMPONENT(PlatformManager)

namespace {

/// The banner was seen, or there was none to see.
constexpr std::array k_HarmlessBannerResults = {0, 90001, 90002, 90030};

}  // namespace

void PlatformManager::Init() {
    // A platform already set marks the work as done, so a repeated call adds no second logger or
    // notices component.
    if (platform) return;
    if (Services::Instance().account) {
        nowPlatformType = PlatformType::ZIB;
        platform = std::make_unique<PlatformZib>(*this);
    } else {
        platform = std::make_unique<PlatformDefault>();
    }
    platform->Init(nullptr);
    Object().KeepAcrossScenes();
    Object().Add<W86Logger>();
    Object().Add<StoreNotices>();
    Services::Instance().presenter = std::make_unique<GamePresenter>();
}

void PlatformManager::Run(Callback onSucceeded, Handler<std::string> onUpdate,
                          PlatformBase::ResultHandler onFailed) const {
    platform->Run(std::move(onSucceeded), std::move(onUpdate), std::move(onFailed));
}

void PlatformManager::ShowBasePlate(PlatformBase::ResultHandler onResult) {
    OfferwallManager::RequestPlacement(OfferwallManager::PlacementType::Customer_Enter);
    ShowBanner({this, [this, onResult = std::move(onResult)](int code, const std::string& text) {
                    // A harmless code such as 90001 leads on to the page, whose own result then
                    // goes to onResult. Another code ends the chain here and reaches the caller
                    // unchanged, so onResult hears from one of the two, not both.
                    if (std::ranges::count(k_HarmlessBannerResults, code) > 0) {
                        platform->ShowBasePlate(onResult);
                    } else {
                        onResult(code, text);
                    }
                }});
}

void PlatformManager::ShowWeb(const std::string& title, const std::string& url, Callback onClose) const {
    platform->ShowWeb(title, url, std::move(onClose));
}

void PlatformManager::SendLocalPush(int id, TimeSpan delay, const std::string& message, const std::string& meta) const {
    platform->SendLocalPush(id, delay, message, meta);
}

void PlatformManager::SendLocalPush(int id, int second, const std::string& message, const std::string& meta) const {
    SendLocalPush(id, TimeSpan::FromSeconds(second), message, meta);
}

void PlatformManager::OnDisabled() {
    // Ends the time-out of a sign-in step still under way. The platform is null if Init has not
    // run.
    if (platform) platform->Destroy();
}
