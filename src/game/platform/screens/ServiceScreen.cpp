#include "game/platform/screens/ServiceScreen.h"

#include "engine/input/Input.h"
#include "engine/markup/Template.h"
#include "engine/ui/Canvas.h"
#include "game/app/ApplicationManager.h"
#include "game/ui/PopupController.h"

DEFINE_COMPONENT(ServiceScreen)

namespace {

/// Long enough for the dim to fade.
constexpr double k_LingerSeconds = 0.5;

/// In real time: a screen may close while the game stands still, as the credits do once a run is over.
Routine DestroyAfterLinger(Ref<SceneObject> root) {
    co_await RealSeconds(k_LingerSeconds);
    if (root) root->Destroy();
}

}  // namespace

void ServiceScreen::Open(std::string_view templateName, std::vector<std::string> parameters, Callback onOk,
                         Callback onCancel) {
    const Ref<SceneObject> root = Instantiate(Assets::Get<Template>(templateName));
    root->KeepAcrossScenes();
    PopupController::InitAllBelow(*root);
    const Ref<ServiceScreen> screen = root->GetInChildren<ServiceScreen>(Search::All);
    screen->m_Root = root;
    screen->Enqueue(std::move(parameters), std::move(onOk), std::move(onCancel));
}

void ServiceScreen::SetBackKeyEvent() {
    // The game's back key rests under the spinner and before start-up, so we listen for ourselves, and only make sure
    // that the key does nothing else as well.
    Input::On().onBack.Add(this, &ServiceScreen::CancelEvent);
    ApplicationManager::Instance().SetBackKeyEvent({this, &ServiceScreen::Ignore});
}

void ServiceScreen::CancelBackKeyEvent() {
    Input::On().onBack.Remove(this, &ServiceScreen::CancelEvent);
    CallAfter(0, [this] { ApplicationManager::Instance().CancelBackKeyEvent({this, &ServiceScreen::Ignore}); });
}

void ServiceScreen::OnDeactive() {
    BasePopup::OnDeactive();
    // The screen itself is inactive by now, so its root, which stays, waits.
    if (m_Root) m_Root->Get<Canvas>()->StartRoutine(DestroyAfterLinger(m_Root));
}
