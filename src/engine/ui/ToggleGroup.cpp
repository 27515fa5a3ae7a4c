#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

DEFINE_COMPONENT(ToggleGroup)

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found =
        std::ranges::find_if(m_Toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found == m_Toggles.end() ? nullptr : *found;
}

void ToggleGroup::TurnOffOthers(const Toggle* spared, bool notify) {
    // Toggles that were never shown have not joined yet, and a handler may make more of them join.
    for (const Ref<Toggle>& toggle : Object().GetAllInChildren<Toggle>(Search::All)) toggle->JoinGroup();
    for (const Ref<Toggle>& toggle : std::vector(m_Toggles)) {
        if (toggle && toggle.Get() != spared) toggle->Apply(false, notify);
    }
}
