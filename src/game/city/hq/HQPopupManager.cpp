#include "game/city/hq/HQPopupManager.h"

#include "game/city/hq/HQConfirmPopup.h"
#include "game/hq/artifacts/ArtifactDetailPopup.h"
#include "game/hq/artifacts/ArtifactDetailPreviewPopup.h"
#include "game/hq/artifacts/ArtifactLotsPopup.h"
#include "game/hq/artifacts/GainArtifactPopup.h"
#include "game/hq/artifacts/TimeShardRewardPopup.h"
#include "game/hq/timetravel/AfterTimeTravelPopup.h"
#include "game/hq/timetravel/TimeTravelPopup.h"
#include "game/text/LanguagePopup.h"
#include "game/ui/PopupController.h"

DEFINE_COMPONENT(HQPopupManager)

void HQPopupManager::Init() {
    PopupController::InitAllBelow(Object());
}

void HQPopupManager::OpenConfirmPopup(std::string title, std::string description, std::string buttonText,
                                      bool useCoinIcon, Callback callback) {
    confirmPopup->Enqueue(
        {std::move(title), std::move(description), std::move(buttonText), useCoinIcon ? "True" : "False"},
        std::move(callback));
}

void HQPopupManager::OpenArtifactLotsPopup(std::string cost, Callback callback) {
    artifactLotsPopup->Enqueue({std::move(cost)}, std::move(callback));
}

void HQPopupManager::OpenArtifactDetailPopup(std::string artifactID, Callback callback) {
    artifactDetailPopup->Enqueue({std::move(artifactID)}, callback, callback);
}

void HQPopupManager::OpenArtifactDetailPreviewPopup(std::string artifactID, Callback callback) {
    artifactDetailPreviewPopup->Enqueue({std::move(artifactID)}, callback, callback);
}

void HQPopupManager::OpenGainArtifactPopup(std::string artifactID, Callback callback) {
    gainArtifactPopup->Enqueue({std::move(artifactID)}, callback, callback);
}

void HQPopupManager::OpenLevelUpArtifactPopup(std::string artifactID, Callback callback) {
    levelUpArtifactPopup->Enqueue({std::move(artifactID)}, callback, callback);
}

void HQPopupManager::OpenDestroyArtifactPopup(std::string artifactID, Callback callback) {
    destroyArtifactPopup->Enqueue({std::move(artifactID)}, callback, callback);
}

void HQPopupManager::OpenDestroyArtifactConfirmPopup(std::string reward, std::string cost, Callback callback) {
    destroyArtifactConfirmPopup->Enqueue({std::move(reward), std::move(cost)}, std::move(callback));
}

void HQPopupManager::OpenTimeTravelPopup() {
    timeTravelPopup->Enqueue();
}

void HQPopupManager::OpenAfterTimeTravelPopup(Callback callback) {
    afterTimeTravelPopup->Enqueue({}, callback, callback);
}

void HQPopupManager::OpenLanguagePopup() {
    languagePopup->Enqueue();
}

bool HQPopupManager::IsAnyShown() const {
    const BasePopup* popups[] = {confirmPopup.Get(),         artifactLotsPopup.Get(),
                                 artifactDetailPopup.Get(),  artifactDetailPreviewPopup.Get(),
                                 gainArtifactPopup.Get(),    levelUpArtifactPopup.Get(),
                                 destroyArtifactPopup.Get(), timeTravelPopup.Get(),
                                 afterTimeTravelPopup.Get(), destroyArtifactConfirmPopup.Get(),
                                 languagePopup.Get()};
    return std::ranges::any_of(popups, [](const BasePopup* popup) { return popup->IsActive(); });
}

void HQPopupManager::CloseAll() {
    const std::initializer_list<BasePopup*> cancelled = {confirmPopup.Get(), artifactLotsPopup.Get(),
                                                         artifactDetailPopup.Get(), artifactDetailPreviewPopup.Get()};
    for (BasePopup* popup : cancelled) {
        if (popup->IsActive()) popup->CancelEvent();
    }
}
