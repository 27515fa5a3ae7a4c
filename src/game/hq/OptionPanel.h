#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
class ToggleButton;

/// The headquarters' settings page: the four switches, the language, the account and its cloud saves, support and the
/// version. A plain panel, not a popup: the headquarters shows it, and the back key or the headquarters hides it.
class OptionPanel : public Component {
public:
    /// What a sign-in that the panel started goes on to do.
    enum class NextActionType { None = 0, Save = 1, Load = 2 };

    Ref<Text> idText;
    Ref<Text> versionText;
    Ref<ToggleButton> bgm;
    Ref<ToggleButton> sound;
    Ref<ToggleButton> push;
    Ref<ToggleButton> vibration;
    Ref<Button> languageButton;
    Ref<Text> currentLanguageText;
    Ref<Button> cloudSaveButton;
    Ref<Image> cloudSaveFrameImage;
    Ref<Image> cloudSaveIconImage;
    Ref<Text> cloudSaveText;
    Ref<Button> cloudLoadButton;
    Ref<Image> cloudLoadFrameImage;
    Ref<Image> cloudLoadIconImage;
    Ref<Text> cloudLoadText;
    Color cloudOnColor, cloudOffColor;
    Color cloudOnFontColor, cloudOffFontColor;
    SpritePtr cloudSaveSprite_Google, cloudSaveSprite_Apple, cloudLoadSprite_Google, cloudLoadSprite_Apple;
    Ref<Button> gameCenterButton;
    Ref<Text> gameCenterText;
    Ref<Button> csButton;
    Ref<Button> creditButton;

    /// Shows the panel.
    void Show() { SetActive(true); }
    /// Hides the panel and lets go of the back key.
    void OnDeactive();

    void OnGameCenterClick();
    void OnCloudSaveClick();
    void OnCloudLoadClick();
    void OnBaseBasePlateClick();

    NextActionType nextActionType() const { return m_NextActionType; }

    COMPONENT(OptionPanel, Component,
              FIELDS(idText, versionText, bgm, sound, push, vibration, languageButton, currentLanguageText,
                     cloudSaveButton, cloudSaveFrameImage, cloudSaveIconImage, cloudSaveText, cloudLoadButton,
                     cloudLoadFrameImage, cloudLoadIconImage, cloudLoadText, cloudOnColor, cloudOffColor,
                     cloudOnFontColor, cloudOffFontColor, cloudSaveSprite_Google, cloudSaveSprite_Apple,
                     cloudLoadSprite_Google, cloudLoadSprite_Apple, gameCenterButton, gameCenterText, csButton,
                     creditButton),
              ACTIONS(Show, OnDeactive, OnGameCenterClick, OnCloudSaveClick, OnCloudLoadClick, OnBaseBasePlateClick))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void InitToggles();
    void SetVersionText();
    void SetIDText();
    void SetCurrentLanguageText();
    void SetGameCenterRelated();
    void GameCenterRelatedOn();
    void GameCenterRelatedOff();
    void TintCloudButtons(Color imageColor, Color fontColor);
    void SetGameServiceButtonInteractable(bool value);
    void OpenLanguagePopup();
    void OnUserLoginSucceeded();
    void OnUserLoginFailed();
    static void ReportLeaderboardScore();

    NextActionType m_NextActionType = NextActionType::None;
    bool m_IsFilled = false;
};
