#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/tables/Table.h"

class Button;
class Image;
class Text;
struct LevelRewardData;

/// The card of one player level: what it gives, and whether the player has come that far.
class LevelPopupItem : public Component {
public:
    Ref<Text> levelText, rewardText;
    Ref<Image> cardImage, rewardImage;
    /// Nothing of this level is left to collect.
    Ref<SceneObject> completeMark;
    /// They join the cards of a strip; a card on its own has none.
    Ref<Image> leftLine, rightLine;
    SpritePtr previousSprite, currentSprite, nextSprite;
    Color levelOnColor{0, 1, 1}, levelOffColor{0, 1, 1}, lineOnColor{0, 1, 1}, lineOffColor{0, 1, 1};
    /// Collects the level's card pack while it waits.
    Ref<Button> button;

    /// Shows the level's first reward until that was collected, and from then on its default one.
    void Init(int level);
    void UpdateUI();
    void OnClick();

    COMPONENT(LevelPopupItem, Component,
              FIELDS(levelText, rewardText, cardImage, rewardImage, completeMark, previousSprite, currentSprite,
                     nextSprite, levelOnColor, levelOffColor, lineOnColor, lineOffColor),
              OPTIONAL(leftLine, rightLine, button), ACTIONS(OnClick))

protected:
    void OnCreated() override;
    void OnEnabled() override { UpdateUI(); }

private:
    std::string RewardText() const;
    SpritePtr RewardSprite() const;
    void UpdateLines();

    RowPtr<LevelRewardData> m_Data;
    std::string m_RewardType, m_RewardValue;
};
