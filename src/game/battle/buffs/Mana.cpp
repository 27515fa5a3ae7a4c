/*
 * Keeps mana as a fraction that grows every frame, while costs and lit cells use its whole part.
 * Reads and writes go through currentMana and SetCurrentMana, which choose between the save and
 * the dungeon's own value. OnStarted waits for the battle's start event, and Init then loads the
 * regeneration speed and sizes the bars; until then OnFrame and ResetLockSlider do nothing.
 */
#include "game/battle/buffs/Mana.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/InGameManager.h"
#include "game/battle/buffs/ManaProgressBar.h"
#include "game/core/EventManager.h"
#include "game/core/Stats.h"
#include "game/state/Dungeon.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"

DEFINE_COMPONENT(Mana)

float Mana::currentMana() const {
    return Dungeon::isDungeon ? m_DungeonCurrentMana : Save().curMana();
}

void Mana::SetCurrentMana(float value) {
    if (Dungeon::isDungeon) {
        m_DungeonCurrentMana = value;
    } else {
        Save().SetCurMana(value);
    }
}

int Mana::maxMana() const {
    return m_ExtensionMana + (Dungeon::isDungeon ? Dungeon::data().maxMana : Save().maxMana());
}

int Mana::finalMaxMana() const {
    return m_ExtensionMana + MetaData::k_FinalMaxMana;
}

int64_t Mana::fillCost() const {
    // Widened before the multiplication, so that a large price cannot overflow an int. The part of
    // a started cell is not credited: at 7.6 of 10 mana, three units are paid for.
    return int64_t{GameData::ConstantInt(MetaData::k_ConstantID_ManaRefillCashCost)} * (maxMana() - mana());
}

bool Mana::canFillToMaxByCash() const {
    return !isMax() && Save().rodad() >= fillCost();
}

void Mana::OnStarted() {
    InGameManager::Instance().onCompleteStart.Add(this, &Mana::Init);
    Events().onChangeMaxMana.Add(this, &Mana::OnChangeMaxMana);
}

void Mana::Init() {
    // The start event may be raised again; the setup is done once.
    if (m_Init) return;
    m_Init = true;
    m_RegenSpeed = GameData::ConstantFloat(MetaData::k_ConstantID_ManaRegenSpeed);
    SetFinalMaxMana(finalMaxMana());
    UpdateUI();
    ResetLockSlider();
}

void Mana::OnFrame() {
    if (!m_Init) return;
    const int before = mana();
    const float speed = m_RegenSpeed * static_cast<float>(Stats::Instance().Get(Stats::Key::ManaRegen));
    // The upper bound also trims a value above the maximum, for instance after the maximum has
    // dropped.
    SetCurrentMana(std::clamp(currentMana() + Time::Delta() * speed, 0.0f, static_cast<float>(maxMana())));
    continuousSlider->SetValue(currentMana());
    // The smooth slider moves every frame, but the cells, the number and the animation change only
    // with a whole unit: 3.2 to 3.9 triggers nothing, 3.9 to 4.0 does.
    if (mana() != before) UpdateUI();
}

bool Mana::UseMana(int value) {
    if (mana() < value) return false;
    SetCurrentMana(currentMana() - static_cast<float>(value));
    UpdateUI();
    return true;
}

void Mana::FillToMax() {
    SetCurrentMana(static_cast<float>(maxMana()));
    UpdateUI();
}

void Mana::FillToMaxByCash() {
    if (!canFillToMaxByCash()) return;
    // The cost must be taken before the refill, because fillCost is worked out from the missing
    // mana and would be zero afterwards.
    Save().DecreaseRodad(fillCost(), false, "mana_refill");
    FillToMax();
    animator->SetTrigger(MetaData::k_Hash_Highlight);
    Save().SaveCore();
}

void Mana::FillDungeonRewardMana() {
    // Nothing is clamped here; once Init has run, the next frame cuts any excess down to the
    // maximum.
    m_DungeonCurrentMana += static_cast<float>(Dungeon::data().manaReward);
    UpdateUI();
}

void Mana::SetExtensionMana(int value) {
    m_ExtensionMana = value;
    // The range is widened before ResetLockSlider sets a value in it.
    SetFinalMaxMana(finalMaxMana());
    ResetLockSlider();
}

void Mana::OnChangeMaxMana() {
    ResetLockSlider();
    FillToMax();
    Save().SaveCore();
}

void Mana::ResetLockSlider() {
    if (!m_Init) return;
    // The extension is part of both terms and cancels out: with 10 final cells, 6 unlocked and 2
    // extra, 12 - 8 leaves 4 locked.
    const int locked = finalMaxMana() - maxMana();
    lockSlider->SetActive(locked > 0);
    lockSlider->SetValue(static_cast<float>(locked));
}

void Mana::SetFinalMaxMana(int max) {
    lockSlider->SetRange(0, static_cast<float>(max));
    continuousSlider->SetRange(0, static_cast<float>(max));
    imageProgressBar->SetFinalMax(max);
}

void Mana::UpdateUI() {
    imageProgressBar->SetValue(mana());
    manaText->SetText(std::to_string(mana()));
    animator->SetTrigger(MetaData::k_Hash_Active);
}
