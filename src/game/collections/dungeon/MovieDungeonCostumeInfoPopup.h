#pragma once

#include <vector>

#include "game/ui/BasePopup.h"

class Text;

/// The costumes that a dungeon's levels give, with what each adds to every battle. Parameter: the dungeon id.
class MovieDungeonCostumeInfoPopup : public BasePopup {
public:
    std::vector<Ref<Text>> nameTexts;
    std::vector<Ref<Text>> effectTexts;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(MovieDungeonCostumeInfoPopup, BasePopup, FIELDS(nameTexts, effectTexts))
};
