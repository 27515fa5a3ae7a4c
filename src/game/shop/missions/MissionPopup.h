#pragma once

#include <vector>

#include "game/hud/popups/PausingPopup.h"

class Image;
class MissionPopupItem;
class Text;

/// Lists the current city's missions, for claiming those that are done.
class MissionPopup : public PausingPopup {
public:
    std::vector<Ref<MissionPopupItem>> items;
    Ref<Text> cityNameText;
    Ref<Image> flagImage;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(MissionPopup, PausingPopup, FIELDS(items, cityNameText, flagImage))
};
