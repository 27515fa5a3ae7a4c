#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/platform/cloud/CloudSave.h"

class Button;
class Image;
class Text;

/// The small panel with a cloud-save and a cloud-load button, which are lit while a user is signed in.
class CloudPanel : public Component {
public:
    Ref<Button> cloudSaveButton;
    Ref<Image> cloudSaveFrameImage;
    Ref<Image> cloudSaveIconImage;
    Ref<Text> cloudSaveText;
    Ref<Button> cloudLoadButton;
    Ref<Image> cloudLoadFrameImage;
    Ref<Image> cloudLoadIconImage;
    Ref<Text> cloudLoadText;
    Color cloudOnColor;
    Color cloudOffColor;
    Color cloudOnFontColor;
    Color cloudOffFontColor;
    Ref<Text> TitleText;
    std::string TitleTextId;
    Ref<Text> TimeDescriptionText;
    /// Its text has a placeholder for the hours between two loads.
    std::string TimeDescriptionTextId;
    Ref<Button> cancelButton;

    void OnCloudSaveClick() { StartIfSignedIn(CloudSave::ActionType::Save, "SaveTitle"); }
    void OnCloudLoadClick() { StartIfSignedIn(CloudSave::ActionType::Load, "LoadTitle"); }
    /// Closes the panel.
    void OnDeactive();

    COMPONENT(CloudPanel, Component,
              FIELDS(cloudSaveButton, cloudSaveFrameImage, cloudSaveIconImage, cloudSaveText, cloudLoadButton,
                     cloudLoadFrameImage, cloudLoadIconImage, cloudLoadText, cloudOnColor, cloudOffColor,
                     cloudOnFontColor, cloudOffFontColor, TitleText, TitleTextId, TimeDescriptionText,
                     TimeDescriptionTextId),
              OPTIONAL(cancelButton), ACTIONS(OnCloudSaveClick, OnCloudLoadClick, OnDeactive))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void StartIfSignedIn(CloudSave::ActionType action, std::string_view titleID);
    static void ReportLeaderboardScore();

    void InitTextDescription();
    void OnUserLoginSucceeded();
    void OnUserLoginFailed();
    void SetGameServiceButtonInteractable(bool interactable);
    /// Tints the buttons by whether a user is signed in.
    void SetGameCenterRelated();
};
