/*
 * Shows a bonus as an icon with its effect text, and counts the time left in its own clock, apart
 * from the buff itself. Init sets the clock, and OnFrame lowers it and redraws until it runs out.
 * The defeat event is listened to only while the component is enabled.
 */
#include "game/battle/buffs/BuffEffectUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/StatBuff.h"
#include "game/core/StringUtils.h"
#include "game/tables/SpriteDictionary.h"

DEFINE_COMPONENT(BuffEffectUI)

void BuffEffectUI::Init(std::string_view typeName, std::string_view effect, float duration) {
    SetActive(true);
    image->SetSprite(iconDictionary->GetSprite(typeName));
    imageDark->SetSprite(iconDictionary->GetSprite(typeName));
    effectText->SetText(effect);
    m_Duration = m_Remain = duration;
    // ShowRemain divides by the duration, so zero must not reach it; such an icon is destroyed in
    // its first unfrozen frame.
    if (duration > 0) ShowRemain();
}

void BuffEffectUI::OnEnabled() {
    Events().onChangeDefeat.Add(this, &BuffEffectUI::RemoveBuffEffect);
}

void BuffEffectUI::OnDisabled() {
    Events().onChangeDefeat.Remove(this, &BuffEffectUI::RemoveBuffEffect);
}

void BuffEffectUI::OnFrame() {
    if (StatBuff::IsTimeFrozen()) return;
    m_Remain -= Time::Delta();
    if (m_Remain <= 0) return Object().Destroy();
    ShowRemain();
}

void BuffEffectUI::ShowRemain() {
    // The text is rebuilt only when the whole second changes: 4.9 and 4.1 both show 4.
    if (const auto seconds = static_cast<int>(m_Remain); seconds != m_DisplayedRemainSec) {
        m_DisplayedRemainSec = seconds;
        durationText->SetText(FormatGameText("ShortSeconds", seconds));
    }
    // With 10 s in total and 4 s left, the fill is 0.6.
    imageDark->fill = (m_Duration - m_Remain) / m_Duration;
}

void BuffEffectUI::RemoveBuffEffect(bool value) {
    if (value) Object().Destroy();
}
