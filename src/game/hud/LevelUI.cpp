#include "game/hud/LevelUI.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/state/SaveData.h"

DEFINE_COMPONENT(LevelUI)

float LevelUI::Progress(int64_t level, int64_t exp) {
    const int64_t start = SaveData::GetExpRequiredForNextLevel(level - 1);
    const int64_t span = SaveData::GetExpRequiredForNextLevel(level) - start;
    // With no experience to a level (a factor below 1), every level is full.
    if (span <= 0) return 1;
    return std::clamp(static_cast<float>(exp - start) / static_cast<float>(span), 0.0f, 1.0f);
}

bool LevelUI::IsAtMaxLevel() const {
    return m_Level >= Save().maxLevel();
}

void LevelUI::Init(int64_t amount, int64_t level, int64_t exp, Callback levelUpCallback) {
    m_Amount = amount;
    m_Level = level;
    m_Exp = exp;
    m_LevelUpCallback = std::move(levelUpCallback);
    levelText->SetText(std::to_string(m_Level));
    maxObject->SetActive(IsAtMaxLevel());
    expSlider->SetValue(IsAtMaxLevel() ? 1 : Progress(m_Level, m_Exp));
    expText->SetText(IsAtMaxLevel() ? std::string() : std::to_string(m_Exp));
}

void LevelUI::StartIncreaseExpAni(Callback endCallback) {
    if (!IsAtMaxLevel()) StartRoutine(IncreaseExpCoro(std::move(endCallback)));
}

Routine LevelUI::IncreaseExpCoro(Callback endCallback) {
    // Each step has its own moment, so that a period shorter than a frame takes several in one.
    double due = Time::Now();
    for (int64_t step = 0; step < m_Amount; ++step) {
        IncreaseExpStep();
        if (!IsActiveInHierarchy()) co_return;
        due += increasePeriod;
        if (due > Time::Now()) co_await Seconds(due - Time::Now());
    }
    endCallback();
}

void LevelUI::IncreaseExpStep() {
    ++m_Exp;
    // The bar shows the level that the total has reached, empty on the threshold itself, as the HUD's does.
    if (m_Exp >= SaveData::GetExpRequiredForNextLevel(m_Level)) IncreaseLevel();
    expSlider->SetValue(Progress(m_Level, m_Exp));
    expText->SetText(std::to_string(m_Exp));
}

void LevelUI::IncreaseLevel() {
    ++m_Level;
    levelText->SetText(std::to_string(m_Level));
    m_LevelUpCallback();
}

void LevelUI::TestIncreaseExp() {
    constexpr int64_t k_Amount = 100;
    Init(k_Amount, 1, 0);
    StartIncreaseExpAni();
}
