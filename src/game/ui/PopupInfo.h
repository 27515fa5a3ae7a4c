#pragma once

#include <string>
#include <vector>

#include "engine/scene/Handler.h"

class BasePopup;

/// A request to show a popup: `PopupInfo{popup, {id, level}, onOk, onCancel}`.
struct PopupInfo {
    Ref<BasePopup> popup;
    /// Each kind of popup says what each position means.
    std::vector<std::string> paramArray;
    Callback okCallback;
    Callback cancelCallback;
};
