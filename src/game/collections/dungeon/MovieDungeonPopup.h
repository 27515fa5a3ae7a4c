#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/core/DateTime.h"
#include "game/ui/BasePopup.h"

class Button;
class Image;
class Text;
struct DungeonData;
struct DungeonSave;

/// Today's movie dungeon: its days, poster, cast and the reward of the chosen level, up to the highest one unlocked.
/// Entering asks network time, refills the day's tickets and leads to the ready screen.
class MovieDungeonPopup : public BasePopup {
public:
    Ref<Text> titleText, dowText, bannerText, levelText, rewardText;
    Ref<Image> posterImage, levelMinusButtonImage, levelPlusButtonImage, rewardImage;
    Ref<Image> monster1Image, monster2Image, monster3Image;
    Color levelButtonOnColor, levelButtonOffColor;
    Ref<Button> costumeInfoButton;
    /// Covers the enter button while the dungeon is closed or out of reach.
    Ref<SceneObject> disableButtonImage;

    void Init(const PopupInfo& popupInfo) override;
    void OkEvent() override;
    void IncreaseLevel();
    void DecreaseLevel();
    void OnClickCostumeInfo();
    bool CanEnterDungeon() const;
    /// Whether the player has come far enough in the dungeon's city to enter it.
    static bool IsStageReached(const DungeonData& dungeon);
    /// The first dungeon showing by the device's clock, else the first of all.
    static std::string SelectOpenedFirstDungeon();
    /// The first three monsters of a dungeon's cast, as round icons; the world map shows them too.
    static void ShowCast(const DungeonData& dungeon, const Ref<Image> (&images)[3]);
    /// The day's tickets, once a day by network time; the dungeon being entered loses the buffs it had left.
    static void RefillTickets(std::string_view dungeonID, DateTime networkUtc);

    int level() const { return m_Level; }
    const std::string& dungeonID() const { return m_DungeonID; }

    COMPONENT(MovieDungeonPopup, BasePopup,
              FIELDS(titleText, dowText, bannerText, levelText, rewardText, posterImage, levelMinusButtonImage,
                     levelPlusButtonImage, rewardImage, monster1Image, monster2Image, monster3Image, levelButtonOnColor,
                     levelButtonOffColor, costumeInfoButton, disableButtonImage),
              ACTIONS(IncreaseLevel, DecreaseLevel, OnClickCostumeInfo))

protected:
    void OnCreated() override;

private:
    void UpdateLevel();
    void OnNetworkTime(std::optional<DateTime> now);

    std::string m_DungeonID;
    int m_Level = 1;
    bool m_IsOpened = false;
    bool m_CanEnter = false;
    std::shared_ptr<const DungeonData> m_Data;
    std::shared_ptr<DungeonSave> m_Save;
};
