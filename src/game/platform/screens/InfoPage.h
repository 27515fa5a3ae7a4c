#pragma once

#include "game/platform/screens/ServiceScreen.h"

class Text;

/// A page to read. Its parameters fill `texts` in order, and a text that gets none is hidden with its parent.
class InfoPage : public ServiceScreen {
public:
    std::vector<Ref<Text>> texts;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(InfoPage, ServiceScreen, FIELDS(texts))
};
