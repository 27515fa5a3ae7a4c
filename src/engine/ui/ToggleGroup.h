#pragma once

#include "engine/scene/Component.h"

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// Whether the toggle that is on may be turned off, leaving none.
    bool allowSwitchOff = false;

    Ref<Toggle> ActiveToggle() const;
    bool AnyOn() const { return static_cast<bool>(ActiveToggle()); }
    /// Works whatever `allowSwitchOff` says.
    void SetAllOff() { TurnOffOthers(nullptr, true); }

    COMPONENT(ToggleGroup, Component, FIELDS(allowSwitchOff), ACTIONS(SetAllOff))

private:
    friend class Toggle;
    void TurnOffOthers(const Toggle* spared, bool notify);

    std::vector<Ref<Toggle>> m_Toggles;
};
