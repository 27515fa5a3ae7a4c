#pragma once

#include "engine/scene/Component.h"
#include "game/text/SystemLanguage.h"

class Button;

/// A link to the terms of service, shown to the players of one language.
class TermsUI : public Component {
public:
    SystemLanguage targetLanguage = SystemLanguage::Korean;
    std::string title = "Velqa";
    /// Below the web host of the settings.
    std::string urlForAOS = "/terms/60";
    Ref<Button> button;

    COMPONENT(TermsUI, Component, FIELDS(targetLanguage, title, urlForAOS, button))

protected:
    void OnCreated() override;

private:
    void OnClick() const;
};
