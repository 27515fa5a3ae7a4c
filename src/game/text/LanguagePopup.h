#pragma once

#include "game/ui/BasePopup.h"

/// Lets the player choose a language.
class LanguagePopup : public BasePopup {
public:
    /// Holds a LanguageButton for each language, in the order of the table.
    Ref<SceneObject> gridTransform;

    void InitButtons();

    COMPONENT(LanguagePopup, BasePopup, FIELDS(gridTransform), ACTIONS(InitButtons))

protected:
    void OnCreated() override;
};
