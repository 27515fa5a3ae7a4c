#pragma once

#include <string>

#include "game/ui/BasePopup.h"

class Button;
class Text;
struct AreaData;

/// Speeds up a mining run: a rewarded ad takes a fixed time off, a few times a day, or premium currency finishes it
/// at once. Both stay shut in the run's last seconds, and the popup closes by itself once the run is over.
class MoonstoneAdsPopup : public BasePopup {
public:
    static constexpr double k_UpdateUI_Interval = 0.5;
    /// Below this many whole seconds left, neither button takes a press.
    static constexpr int k_LastSeconds = 3;

    Ref<Text> areaNameText;
    Ref<Text> remainTimeText;
    Ref<Text> remainCountText;
    Ref<Text> adsRewardTimeText;
    Ref<Text> costText;
    Ref<Button> adsButton;
    Ref<SceneObject> adsButtonDisableImage;
    Ref<Button> costButton;

    void Init(const PopupInfo& popupInfo) override;
    void UpdateUI();
    void AdsButtonEvent();
    void CostButtonEvent();

    COMPONENT(MoonstoneAdsPopup, BasePopup,
              FIELDS(areaNameText, remainTimeText, remainCountText, adsRewardTimeText, costText, adsButton,
                     adsButtonDisableImage, costButton),
              ACTIONS(UpdateUI, AdsButtonEvent, CostButtonEvent))

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool IsRunning() const;
    void Close();

    std::string m_AreaID;
    const AreaData* m_Data = nullptr;
};
