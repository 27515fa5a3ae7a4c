#pragma once

#include <string>
#include <vector>

#include "engine/markup/Template.h"
#include "game/hud/popups/PausingPopup.h"

class Animator;
class Button;
class HeroItem;
class ScrollView;
class Text;

/// The hero list: every drawable hero and every owned shop hero, with the draw. It holds the battle while it is open.
/// During the lesson that sends the first hero to a city it can only open that hero.
class HerosPopup : public PausingPopup {
public:
    Ref<Animator> moonstoneAnimator;
    Ref<Text> moonstoneCountText;
    Ref<Text> lotsCostText;
    Ref<Text> descriptionText;
    Asset<Template> heroItemPrefab;
    Ref<SceneObject> contentTransform;
    Ref<ScrollView> contentScrollRect;
    Ref<Button> lotsButton;
    Color costNotEnoughColor, costNormalColor;
    /// Points at the first hero during the lesson.
    Ref<Widget> tutorialObject;

    /// The first hero was drawn, and has not been sent to a city yet.
    static bool IsHeroSelectionTutorial();

    void Init(const PopupInfo& popupInfo) override;
    void CancelEvent() override;
    void Refresh();
    void RefreshMoonstone();
    void ShowMoonstoneAni();
    void OnLotsButtonClick();

    COMPONENT(HerosPopup, PausingPopup,
              FIELDS(moonstoneAnimator, moonstoneCountText, lotsCostText, descriptionText, heroItemPrefab,
                     contentTransform, contentScrollRect, lotsButton, costNotEnoughColor, costNormalColor,
                     tutorialObject),
              ACTIONS(Refresh, ShowMoonstoneAni, OnLotsButtonClick))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    void Load();
    void HeroLots();
    static std::string DrawHeroID();
    void SetTutorialLock(bool locked);
    void PointAtFirstHero() const;
    /// By another hero popup, which the player is looking at instead.
    bool IsCovered() const;

    std::vector<Ref<HeroItem>> m_HeroItemList;
    bool m_IsLocked = false;
};
