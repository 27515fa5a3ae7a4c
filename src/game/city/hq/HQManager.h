#pragma once

#include <string>
#include <vector>

#include "engine/scene/PrefabSingleton.h"
#include "game/stage_events/effects/GlitchController.h"

class AnalogTvEffect;
class Animator;
class Button;
class Camera;
class Canvas;
class CityListPanel;
class HQCollectionDetailPanel;
class HQCollectionPanel;
class HQTopPanel;
class Image;
class OptionPanel;
class Toggle;
class ToggleGroup;

/// The headquarters: an overlay in the battle's scene with its own camera, globe, tabs and popups. While it shows,
/// the battle under it holds one count of the pause, its cameras are off and the HUD takes no touches. It counts as
/// shown exactly while `hq` is active.
class HQManager : public PrefabSingleton<HQManager> {
public:
    static constexpr double k_UpdateUI_Interval = 1.0;

    Ref<SceneObject> hq;
    /// Set by the scene, as are the canvases below and the globe that the world map turns.
    Ref<Camera> mainCamera;
    /// The battle's screen canvases, which are not drawn while they are off.
    std::vector<Ref<Canvas>> mainUICamera;
    Ref<Camera> hqScreenCamera;
    Ref<CityListPanel> cityListPanel;
    Ref<HQTopPanel> topPanel;
    Ref<Animator> topPanelAnimator;
    Ref<Animator> tabPanelAnimator;
    /// The codex and a monster's page in it.
    Ref<HQCollectionDetailPanel> collectionDetailPanel;
    Ref<HQCollectionPanel> collectionpanel;
    Ref<OptionPanel> optionPanel;
    Ref<Toggle> optionsToggle;
    /// Over the world map while a tab's page shows.
    Ref<SceneObject> pageDim;
    Ref<SceneObject> hqLevelNewMark;
    Ref<ToggleGroup> toggleGroup;
    Ref<Toggle> shopToggle;
    Ref<Button> shopDeactiveButton;
    Ref<Image> shopNewMark;
    Ref<Image> mailboxNewMark;
    Ref<Image> mailboxkDisabled;
    /// TODO: let it open the mailbox once there is one.
    Ref<Button> mailboxButton;
    /// The world map's own tab, which turns the others off, and its face while no tab is on.
    Ref<Button> worldTab;
    Ref<SceneObject> worldTabOn;
    Event<> onOpen;
    Event<> onClose;
    Ref<GlitchController> glitch;
    GlitchSetting glitchMoon;
    GlitchSetting glitchEnterMoonStage;

    bool isShown() const { return hq->IsActive(); }

    void ShowHQ(bool value);
    void Open() { ShowHQ(true); }
    void Close() { ShowHQ(false); }
    // TODO: open on the shop tab, scrolled to the premium goods if asked, once the shop exists.
    /// Now if the HQ shows, else the next time it opens.
    void SelectCity(std::string cityID);
    void ShowCollectionDetail(const std::string& monsterID);
    void ShowBlockDialogue();
    void UpdateShopTab();
    void UpdateUI();
    void UpdateMailBox(bool value);
    void UpdateShopMailBox(int currency) { UpdateMailBox(currency > 0); }
    void HideTopAndBottomUI();
    void OpenTopAndBottomUI();
    void SetAnalogTV(bool value);
    void SetGlitch(bool value);
    void ActivateEnterMoonGlitch();
    void ShowWorldMap();
    // TODO: pay out the offerwall's balance as premium currency, once the reward notice exists.

    COMPONENT(HQManager, Component,
              FIELDS(hq, mainUICamera, hqScreenCamera, cityListPanel, topPanel, topPanelAnimator, tabPanelAnimator,
                     collectionDetailPanel, collectionpanel, optionPanel, optionsToggle, pageDim, hqLevelNewMark,
                     toggleGroup, shopToggle, shopDeactiveButton, shopNewMark, worldTab, worldTabOn, onOpen, onClose,
                     glitch, glitchMoon, glitchEnterMoonStage),
              OPTIONAL(mainCamera, mailboxNewMark, mailboxkDisabled, mailboxButton),
              ACTIONS(Open, Close, SelectCity, ShowBlockDialogue, UpdateUI, HideTopAndBottomUI, OpenTopAndBottomUI,
                      SetAnalogTV, SetGlitch, ActivateEnterMoonGlitch, ShowWorldMap))

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    void Freeze();
    void Unfreeze();
    static bool isShopUnlocked();
    void OnTabChanged();
    void UpdateOptionPanel();

    std::string m_SelectedCityID;
    Ref<AnalogTvEffect> m_AnalogTV;
    bool m_IsTabBackKeySet = false;
};
