#pragma once

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "tools/playtest/Finger.h"

/// The first screen of its kind that is on show, if any: many screens stay in the scene while they are closed.
template <class Screen>
Ref<Screen> FindOnShow() {
    for (const Ref<Screen>& found : World::FindAll<Screen>()) {
        if (found->IsActiveInHierarchy()) return found;
    }
    return {};
}

/// False, with no time spent, when the button is absent, hidden, covered or disabled.
inline bool TryTapButton(Finger& finger, const Ref<Button>& button) {
    return button && finger.TryTap(&button->Object());
}
