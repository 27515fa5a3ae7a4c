#pragma once

#include <vector>

#include "game/ui/BasePopup.h"

class Text;

/// The costumes that a dungeon's levels give, each with the level that gives it and what it adds to every battle.
/// Parameter: the dungeon id.
class MovieDungeonCostumeInfoPopup : public BasePopup {
public:
    std::vector<Ref<Text>> nameTexts;
    std::vector<Ref<Text>> effectTexts;
    std::vector<Ref<Text>> levelTexts;

    void Init(const PopupInfo& popupInfo) override;

    COMPONENT(MovieDungeonCostumeInfoPopup, BasePopup, FIELDS(nameTexts, effectTexts, levelTexts))
};
