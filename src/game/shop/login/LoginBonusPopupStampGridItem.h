/*
 * Declares a stamp card day whose appearance is data: each state is matched to an entry of
 * settings, while the prize comes from the day's row. Init must run before the item shows its own
 * day, because UpdateUI relies on the stored index and state.
 */
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Animator;
class Image;
class SpriteDictionary;
class Text;

/// One day of the stamp card.
class LoginBonusPopupStampGridItem : public Component {
public:
    enum class State { Complete, Today, NotComplete };

    /// How a day looks in one state.
    struct GridItemSetting {
        State state = State::Complete;
        SpritePtr sprite;
        Color dayTextColor;
        bool showTodayText = false;
        // Also decides whether notCompleteObject may show: a day with a prize shows it only while
        // this is false.
        bool showComplete = false;
        RECORD(GridItemSetting, FIELDS(state, sprite, dayTextColor, showTodayText, showComplete))
    };

    // Searched by state, so order is irrelevant unless a state is repeated; then the first entry
    // wins.
    std::vector<GridItemSetting> settings;
    Ref<Image> frameImage;
    Ref<Text> dayText;
    Ref<SceneObject> todayText;
    Ref<SceneObject> completeObject;
    Ref<SceneObject> notCompleteObject;
    Ref<Image> footprintImage;
    Ref<Text> rewardText;
    /// By reward type; a day without a prize shows `footprintSprite`.
    Ref<SpriteDictionary> prizeSprites;
    SpritePtr footprintSprite;
    Ref<Animator> animator;

    void Init(int index, int todayIndex);
    void UpdateUI();

    COMPONENT(LoginBonusPopupStampGridItem, Component,
              FIELDS(settings, frameImage, dayText, todayText, completeObject, notCompleteObject, footprintImage,
                     rewardText, prizeSprites, footprintSprite, animator))

private:
    // Zero-based position in the login stamp list.
    int m_Index = 0;
    State m_State = State::NotComplete;
};
