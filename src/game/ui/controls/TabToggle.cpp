/*
 * Follows a toggle: a change recolours the tab, triggers its animation and raises the matching
 * event. Turning on also makes `SetToggleOff` the back key's action, and turning off or being
 * disabled cancels that.
 */
#include "game/ui/controls/TabToggle.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/audio/CommonSoundManager.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(TabToggle)

void TabToggle::OnCreated() {
    m_Animator = Get<Animator>();
    Get<Toggle>()->onValueChanged.Add(this, &Self::OnChangeValue);
}

void TabToggle::OnDisabled() {
    // At shutdown the manager may be gone before the tab.
    if (ApplicationManager::hasInstance())
        ApplicationManager::Instance().CancelBackKeyEvent({this, &Self::SetToggleOff});
}

void TabToggle::OnChangeValue(bool isOn) {
    // Stores the new value and compares the old one, so a repeated "on" raises `onOn` again but
    // plays no sound.
    const bool changed = std::exchange(m_PrevIsOn, isOn) != isOn;
    ShowState(isOn);
    if (m_Animator) m_Animator->SetTrigger(isOn ? MetaData::k_Hash_Active : MetaData::k_Hash_Idle);
    if (isOn && changed) {
        CommonSoundManager::PlaySound(MetaData::k_ConfigSound_UI_Button2);
        // Set before `onOn` and cancelled after `onOff`, so the handlers start with the tab's back
        // key action in place.
        ApplicationManager::Instance().SetBackKeyEvent({this, &Self::SetToggleOff});
    }
    (isOn ? onOn : onOff).Raise();
    if (!isOn && changed) ApplicationManager::Instance().CancelBackKeyEvent({this, &Self::SetToggleOff});
}

void TabToggle::ShowState(bool isOn) {
    Tint(isOn ? onColor : offColor);
    image->SetSprite(isOn ? onSprite : offSprite);
}

void TabToggle::Tint(Color color) {
    if (nameText) nameText->color = color;
    if (iconImage) iconImage->color = color;
}
