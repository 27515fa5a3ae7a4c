#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/hud/popups/PausingPopup.h"
#include "game/tables/records/RewardData.h"
#include "game/ui/controls/ButtonLook.h"

class Image;
class LoginBonusPopupStampGridItem;
class Particles;
class SpriteDictionary;
class Text;
enum class AdsResult;

/// The day's wheel of prizes and its stamp card. Both prizes are paid and saved as the spin starts, so the pages that
/// follow only show them, and leaving early loses nothing.
class LoginBonusPopup : public PausingPopup {
public:
    static constexpr float k_DegreesPerSlot = 60;

    Ref<SceneObject> wheelPage;
    Ref<SceneObject> rewardPage;
    Ref<SceneObject> stampPage;
    Ref<SceneObject> stampRewardPage;
    /// By reward type.
    Ref<SpriteDictionary> prizeSprites;

    /// Takes "Start" and "Stop", and reports when it has spun for long enough. It must come to rest unturned.
    Ref<Animator> wheelAnimator;
    /// Turns inside the animated wheel, to bring the drawn slot under the pointer.
    Ref<SceneObject> innerBoard;
    std::vector<Ref<Image>> slotImages;
    std::vector<Ref<Text>> slotTexts;
    Ref<Button> spinButton;
    Ref<Text> spinButtonText;
    ButtonLook spinLook;
    ButtonLook stopLook;
    Ref<Particles> stopEffect;
    Event<> onStop;
    float stopDelay = 2;

    /// Says whose prize the reward page shows: the day's spin, or the extra one of an advertisement.
    Ref<Text> rewardHeadingText;
    Ref<Image> rewardImage;
    Ref<Text> rewardText;
    Ref<Button> rewardOkButton;
    Ref<Button> rewardAdButton;
    std::vector<Ref<LoginBonusPopupStampGridItem>> stampItems;
    Ref<Button> stampOkButton;
    Ref<Image> stampRewardImage;
    Ref<Text> stampRewardText;
    Ref<Button> stampRewardOkButton;

    /// The row drawn by the last spin.
    LoginBonusData bonus;

    void Init(const PopupInfo& popupInfo) override;
    void CancelEvent() override;
    /// "Idle", "Spinning", "Stop", "Reward", "Stamp", "StampReward" or "Done".
    void ChangeState(std::string_view state);

    COMPONENT(LoginBonusPopup, PausingPopup,
              FIELDS(wheelPage, rewardPage, stampPage, stampRewardPage, prizeSprites, wheelAnimator, innerBoard,
                     slotImages, slotTexts, spinButton, spinButtonText, spinLook, stopLook, stopEffect, onStop,
                     stopDelay),
              FIELDS(rewardHeadingText, rewardImage, rewardText, rewardOkButton, rewardAdButton, stampItems,
                     stampOkButton, stampRewardImage, stampRewardText, stampRewardOkButton))

protected:
    void OnCreated() override;

private:
    void DrawSlots();
    void ShowPage(const Ref<SceneObject>& page);
    void ShowPrize(Image& image, Text& text, std::string_view rewardType, int amount) const;
    void MoveCounter(int rodad);
    void GrantPrizes();

    void EnterIdle();
    void EnterSpinning();
    void EnterStop();
    void EnterReward();
    void EnterStamp();
    void EnterStampReward();
    Routine AwaitRest();

    void OnClickSpin();
    void OnSpinComplete();
    void OnClickRewardOk();
    void OnClickRewardAd();
    void OnAdResult(AdsResult result);
    void OnClickStampOk();

    std::map<std::string, Callback, std::less<>> onEnterState;
    std::string m_State;
    std::optional<LoginStampData> m_Stamp;
    bool m_IsExtraSpin = false;
    /// Premium currency that is in the wallet, but that no page has announced yet.
    int m_UnannouncedRodad = 0;
};
