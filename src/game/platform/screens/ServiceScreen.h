#pragma once

#include "game/ui/BasePopup.h"

/// A screen of the local services. It is made for one showing, on a canvas of its own above the spinner that its
/// caller may be holding, and outlasts a scene change so that it always closes.
class ServiceScreen : public BasePopup {
public:
    /// Opens the screen in the template of that name. The ok callback runs when it ends by itself or is confirmed.
    static void Open(std::string_view templateName, std::vector<std::string> parameters, Callback onOk,
                     Callback onCancel);

    void SetBackKeyEvent() override;
    void CancelBackKeyEvent() override;
    void OnDeactive() override;

    COMPONENT(ServiceScreen, BasePopup)

private:
    void Ignore() {}

    Ref<SceneObject> m_Root;
};
