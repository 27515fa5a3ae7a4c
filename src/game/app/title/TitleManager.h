#pragma once

#include "engine/scene/Component.h"

class Button;
struct SoundClip;
class Text;
class TitleLoadingPopup;

/// The title scene. It starts the outside services, and on a tap leads through login, bundles, tables and save into
/// the battle.
class TitleManager : public Component {
public:
    Ref<Button> startButton;
    Ref<SceneObject> tapText;
    Ref<Text> userCodeText;
    Ref<TitleLoadingPopup> titleLoadingPopup;
    /// The age rating that Korean players are shown.
    Ref<SceneObject> ratingImage;
    Asset<SoundClip> titleClip;
    float volume = 1;
    Asset<SoundClip> clickClip;
    float expiredCheckMinutes = 240;

    COMPONENT(TitleManager, Component,
              FIELDS(startButton, tapText, userCodeText, titleLoadingPopup, ratingImage, titleClip, volume, clickClip,
                     expiredCheckMinutes))

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void PlayTitleMusic() const;
    void SignInToGameServices();
    void OnGameServicesLoginResult();
    void SetButtonInteractableAndTapText(bool value);

    void OnClick();
    void OnLoginSucceeded();
    void OnLoginFailed(int errorCode, std::string errorMessage);

    Routine AssetBundleDownStart();
    static Routine FetchManifest();
    void DownloadRemainingBundles();
    Routine LoadAssetBundleSprites(Callback loadFinished);
    static void GotoInGame();
};
