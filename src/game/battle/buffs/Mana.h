#pragma once

#include <cstdint>

#include "engine/scene/PrefabSingleton.h"

class Animator;
class ManaProgressBar;
class Slider;
class Text;

/// What cards are paid with. It regenerates from the end of the start sequence on, paused or not. In a city it lives in
/// the save; a dungeon run has its own, which is never saved.
class Mana : public PrefabSingleton<Mana> {
public:
    Ref<Slider> lockSlider;
    Ref<Slider> continuousSlider;
    Ref<ManaProgressBar> imageProgressBar;
    Ref<Text> manaText;
    Ref<Animator> animator;

    float currentMana() const;
    void SetCurrentMana(float value);
    int mana() const { return static_cast<int>(currentMana()); }
    int maxMana() const;
    /// How many cells are laid out, locked ones included.
    int finalMaxMana() const;
    bool isMax() const { return currentMana() >= static_cast<float>(maxMana()); }
    int64_t fillCost() const;
    bool canFillToMaxByCash() const;

    void Init();
    /// False, with nothing changed, when there is too little. The caller saves.
    bool UseMana(int value);
    void FillToMax();
    void FillToMaxByCash();
    void FillDungeonRewardMana();
    /// The cells that the city's hero adds.
    void SetExtensionMana(int value);

    COMPONENT(Mana, Component, FIELDS(lockSlider, continuousSlider, imageProgressBar, manaText, animator),
              ACTIONS(UseMana, FillToMax))

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void OnChangeMaxMana();
    void ResetLockSlider();
    void SetFinalMaxMana(int max);
    void UpdateUI();

    int m_ExtensionMana = 0;
    float m_RegenSpeed = 0;
    bool m_Init = false;
    float m_DungeonCurrentMana = 0;
};
