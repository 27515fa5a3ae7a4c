#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/core/NumberSet.h"

class AnimationEventCallback;
class Animator;
class CostumeRewardUI;
class FeverBackground;
class FeverCoinReward;
class FeverRankReward;
class FeverRewards;
class FeverRodadReward;
class Image;
class KaijuCardRewardUI;
class LevelPopupItem;
class LevelUI;
class PowderRewardUI;
class Text;
class Widget;
struct DungeonLevelData;

/// Grants the rewards of a clear at the kill, and presents them after the fever as a chain of panels.
///
/// The chain only shows what is saved already. No timer stands behind it: each panel's animation reports its own end,
/// which check-content verifies.
class FeverBonus : public Component {
public:
    static constexpr int k_RankCount = 4;

    Ref<FeverBackground> feverBackground;
    /// Keeps taps away from the battle and the HUD.
    Ref<SceneObject> inputBlocker;

    // The banner.
    Ref<Animator> bossCompleteAnimator;
    std::vector<Ref<Image>> bossCompleteImages;
    /// Other letterings for those images: one for Japanese and both Chinese, one for Korean.
    std::vector<SpritePtr> bossCompleteSpritesJpn, bossCompleteSpritesKor;
    Ref<SceneObject> clearCountObj;
    Ref<Text> clearCountText;
    Ref<SceneObject> moonStageRankObj;
    Ref<Text> moonStageBeforeRankText, moonStageAfterRankText;
    Ref<Text> bossTitleJapanese, bossTitleJapaneseShadow;

    // The rewards panel.
    Ref<FeverRewards> feverRewards;
    Ref<FeverCoinReward> feverCoinReward;
    Ref<FeverRodadReward> feverRodadReward;
    Ref<Widget> feverRodadCanvasGroup;
    Ref<FeverRankReward> feverRankReward;
    Ref<Image> rankImage;
    /// SS, S, A and B.
    std::vector<SpritePtr> rankSpriteArray;
    Ref<LevelUI> levelUI;

    // The other panels.
    Ref<AnimationEventCallback> levelUpObject;
    Ref<KaijuCardRewardUI> kaijuCardReward;
    Ref<PowderRewardUI> powderReward, moonstoneReward, rodadReward;
    Ref<CostumeRewardUI> costumeReward;
    /// The dungeon's last screen; it stays until the player leaves.
    Ref<SceneObject> dungeonFinishObject;
    Ref<AnimationEventCallback> torvanaxWarningCallback;
    Ref<LevelPopupItem> levelPopupItem;
    Ref<SceneObject> movieLevelClear;
    Ref<Text> movieLevelClearText;

    void Init();

    // At the kill (FeverBonusGrants.cpp).

    /// 0 (SS) to 3 (B), by how fast the current monster was beaten.
    static int GetFeverRankIndex();
    static std::string GetFeverRank();
    NumberSet GetFeverBonusCoin() const;
    void GiveReward();
    void GiveReward_Dungeon();

    // The presentation (FeverBonus.cpp).

    void SetClearCount();
    void SetMoonStageRank();
    void StartFeverBonus();
    void StartCoinAbsorb();
    void StartRodadAbsorb();
    void StartIncreaseExpAni();
    void Shake();

    COMPONENT(FeverBonus, Component,
              FIELDS(feverBackground, inputBlocker, bossCompleteAnimator, bossCompleteImages, bossCompleteSpritesJpn,
                     bossCompleteSpritesKor, clearCountObj, clearCountText, moonStageRankObj, moonStageBeforeRankText,
                     moonStageAfterRankText, bossTitleJapanese, bossTitleJapaneseShadow, feverRewards, feverCoinReward,
                     feverRodadReward, feverRodadCanvasGroup, feverRankReward, rankImage, rankSpriteArray, levelUI,
                     levelUpObject, kaijuCardReward, powderReward, moonstoneReward, rodadReward, costumeReward,
                     dungeonFinishObject, torvanaxWarningCallback, levelPopupItem, movieLevelClear,
                     movieLevelClearText))

protected:
    void OnCreated() override;

private:
    void ForgetRewards();
    void GiveCoinsAndExp();
    void GiveCardOrPowder(const std::string& monsterID);
    void GiveDungeonCurrency(const DungeonLevelData& level);
    void GiveCostume(const DungeonLevelData& level);

    void HidePanels();
    void ShowBossComplete();
    void ShowDungeonReward();
    void ShowPowderReward(Callback callback);
    void ShowMoonstoneReward(Callback callback);
    void ShowRodadReward(Callback callback);
    void ShowKaijuCardReward(Callback callback);
    void ShowCostumeReward();
    void ShowRewards();
    void ShowLevelUp();
    void ShowTorvanaxWarning();
    void ShowMovieLevelClear();
    void FinishFeverBonus();
    void FinishFeverBonus_Dungeon();

    Ref<Animator> m_Animator;
    std::array<double, k_RankCount> m_RankFactors{};
    std::string_view m_BossCompleteTriggerHash;

    // What this clear granted.
    NumberSet m_RewardCoin;
    int64_t m_StartExp = 0, m_StartLevel = 0, m_RewardExp = 0, m_RewardRodad = 0;
    int m_RewardPowder = 0, m_RewardMoonstone = 0;
    bool m_IsLevelUp = false;
    bool m_IsFirstCardReward = false;
    /// Empty when no card was granted.
    std::string m_RewardCardID;
    int m_BeforeCardLevel = 1;
    bool m_ShowCostumeReward = false;
    int m_DungeonLevel = 0;

    /// The experience bar and the rewards panel both lead to the level-up step; only the first one counts.
    bool m_HasReachedLevelUp = false;
};
