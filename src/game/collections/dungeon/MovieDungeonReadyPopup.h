/*
 * Declares the screen between choosing a dungeon and fighting in it. Its Update methods each
 * redraw one part from the save record, so a callback can refresh just what has changed. The steps
 * from OkEvent to GotoDungeon form a chain in which each either goes on, asks the player or stops.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/ui/BasePopup.h"

class Button;
class CardUI;
class Image;
class Text;
struct DungeonData;
struct DungeonSave;

/// Before a movie dungeon run: its conditions, the dungeon's own deck and hero, the day's tickets and the buffs that an
/// ad buys. Start takes a ticket, buying one for premium currency when none is left.
/// Parameters: the dungeon id, and the level as decimal text.
class MovieDungeonReadyPopup : public BasePopup {
public:
    Ref<Text> titleText, cityNameText, limitTimeText;
    Ref<Image> posterImage;
    // Filled by index from the list of building targets in the source file, so the numbering
    // carries meaning.
    Ref<Text> cityType1CountText, cityType2CountText, cityType3CountText, cityType4CountText;
    Ref<Text> enterCountText, ticketResetRemainTimeText;
    // Runs parallel to emptyCardButtonArray, one entry for each deck slot. UpdateCards checks the
    // index against this array alone, so the button array must be at least as long.
    std::vector<Ref<CardUI>> cardUIArray;
    std::vector<Ref<Button>> emptyCardButtonArray;
    Ref<Button> heroButton;
    Ref<Image> heroImage;
    SpritePtr emptyHeroSprite;
    Ref<SceneObject> heroNotSelectedText;
    Ref<Button> damageBuffButton, criticalRateBuffButton, spawnSpeedBuffButton;
    Ref<Text> damageBuffText, criticalRateBuffText, spawnSpeedBuffButtonText;
    Color buffOnTextColor, buffOffTextColor;

    void Init(const PopupInfo& popupInfo) override;
    void OkEvent() override;
    void CancelEvent() override;

    void UpdateUI();
    void UpdateCards();
    void UpdateHero();
    void UpdateBuffs();
    void UpdateEnterCount();
    void UpdateRemainTime();
    void ShowAds(const std::string& buffType);
    void CheckTicketAndGotoDungeon();
    void GotoDungeon();
    void GotoShop();
    void OpenCardSelect();

    // A member renamed above has to be renamed in these lists as well.
    COMPONENT(MovieDungeonReadyPopup, BasePopup,
              FIELDS(titleText, cityNameText, limitTimeText, posterImage, cityType1CountText, cityType2CountText,
                     cityType3CountText, cityType4CountText, enterCountText, ticketResetRemainTimeText, cardUIArray,
                     emptyCardButtonArray, heroButton, heroImage, emptyHeroSprite, heroNotSelectedText,
                     damageBuffButton, criticalRateBuffButton, spawnSpeedBuffButton, damageBuffText,
                     criticalRateBuffText, spawnSpeedBuffButtonText, buffOnTextColor, buffOffTextColor),
              ACTIONS(OpenCardSelect))

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void BuyTicket();
    Routine RemainTimeCoro();

    std::string m_DungeonID;
    int m_Level = 1;
    std::shared_ptr<const DungeonData> m_Data;
    // Shared with the save data: changes made through it, such as clearing a card slot, are
    // changes to the player's record.
    std::shared_ptr<DungeonSave> m_Save;
    // The clip that was playing when Init ran, started again by CancelEvent.
    std::string m_PrevBgm;
    RoutineHandle m_RemainTimeCoro;
};
