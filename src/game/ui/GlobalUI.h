#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/PrefabSingleton.h"

class AssetBundleSprites;
class CommonLoadingUI;
class CommonToast;
class DownloadAssetBundleSprites;
class GlobalPopup;
class SceneLoader;

/// The UI that survives every scene change: the common popups, the toast, the spinner, the scene switcher and the
/// sprite stores. An empty button text stands for the text of "Ok".
class GlobalUI : public PrefabSingleton<GlobalUI> {
public:
    static constexpr PrefabAttribute k_Prefab{"Singletons/GlobalUI"};

    /// Carries an AnimationEventCallback, which runs while the effect covers the screen.
    Ref<SceneObject> timeTravelObject;
    Ref<CommonLoadingUI> commonLoadingUI;
    Ref<CommonToast> commonToast;

    void Init() { m_IsInitialized = true; }
    bool isInitialized() const { return m_IsInitialized; }
    const Ref<SceneLoader>& sceneLoader() const { return m_SceneLoader; }
    const Ref<GlobalPopup>& popup() const { return m_GlobalPopup; }
    const Ref<AssetBundleSprites>& assetBundleSprites() const { return m_AssetBundleSprites; }
    const Ref<DownloadAssetBundleSprites>& downloadAssetBundleSprites() const { return m_DownloadAssetBundleSprites; }

    void ShowCommonLoadingUI();
    void HideCommonLoadingUI();
    void ShowCommonToast(std::string_view msg, SpritePtr prefixSprite = {}, SpritePtr prefixSprite2 = {});
    void ShowCommonNoticePopup(std::string title, std::string msg, std::string buttonText = {},
                               Callback okCallback = {}, Callback cancelCallback = {});
    void ShowCommonYesNoPopup(std::string title, std::string msg, std::string buttonText = {}, Callback okCallback = {},
                              Callback cancelCallback = {});
    void ShowCommonNetworkErrorPopup(Callback callback = {});
    void ShowRewardNoticePopup(std::string value, Callback okCallback);
    void ShowMailboxPopup(Callback okCallback = {});
    void ShowMailboxRewardPopup(std::vector<std::string> param, Callback okCallback);

    /// Puts the current language's texts and fonts on everything below.
    void ChangeLanguage();

    // Each gives no sprite when there is none. One from a downloaded bundle wins over that of "sprites".

    SpritePtr GetSprite(std::string_view name) const;
    SpritePtr GetSprite(std::string_view bundleName, std::string_view assetName) const;
    SpritePtr GetSprite_CollectionDetail(std::string_view name) const { return GetSprite("collectiondetails", name); }
    SpritePtr GetSprite_Artifact(std::string_view name) const { return GetSprite("artifacts", name); }
    SpritePtr GetSprite_FourStarCardEffect(std::string_view name) const {
        return GetSprite("fourstarcardeffects", name);
    }
    SpritePtr GetSprite_MonsterIcon(std::string_view name) const { return GetSprite("monstericons", name); }
    SpritePtr GetSprite_Hero(std::string_view name) const { return GetSprite("heroicons", name); }
    SpritePtr GetSprite_Card(const std::string& cardID) const;
    SpritePtr GetSprite_BounusRodad(int bounus) const;

    void TestCommonNotice();
    void TestCommonYesNo();
    void TestRateUs();
    void TestExitPopup();

    COMPONENT(GlobalUI, Component, FIELDS(timeTravelObject, commonLoadingUI, commonToast),
              ACTIONS(ShowCommonLoadingUI, HideCommonLoadingUI, TestCommonNotice, TestCommonYesNo, TestRateUs,
                      TestExitPopup))

protected:
    void OnCreated() override;

private:
    Ref<SceneLoader> m_SceneLoader;
    Ref<GlobalPopup> m_GlobalPopup;
    Ref<AssetBundleSprites> m_AssetBundleSprites;
    Ref<DownloadAssetBundleSprites> m_DownloadAssetBundleSprites;
    bool m_IsInitialized = false;
};
