#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animator;

/// Puts a person into each child whose name holds the name of a figure, and freezes them with the player's side.
class CitizenManager : public Component {
public:
    /// Empty when the name holds none.
    static std::string_view FindCitizenName(std::string_view objectName);

    COMPONENT(CitizenManager, Component)

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine LoadAll();
    void PauseAnimator(bool value);

    std::vector<Ref<Animator>> m_AnimatorArray;
    bool m_IsLoaded = false;
};
