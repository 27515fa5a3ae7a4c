/*
 * Plays the backdrop's entrance and exit, and lets animation events report their ends through the
 * callbacks given to Init. Init has to come first, as it stores the callbacks and activates the
 * object.
 */
#include "game/stage_events/fever/panels/FeverBackground.h"

#include "game/core/MetaData.h"
#include "game/stage_events/fever/FeverBonus.h"

DEFINE_COMPONENT(FeverBackground)

void FeverBackground::Init(Ref<FeverBonus> feverBonus, Callback appearFinishCallback,
                           Callback disappearFinishCallback) {
    m_FeverBonus = feverBonus;
    m_AppearFinishCallback = std::move(appearFinishCallback);
    m_DisappearFinishCallback = std::move(disappearFinishCallback);
    SetActive(true);
}

void FeverBackground::PlayAppearAni(bool isTorvanax) {
    Get<Animator>()->SetTrigger(isTorvanax ? k_Hash_Appear_Torvanax : MetaData::k_Hash_Appear);
}

void FeverBackground::PlayDisappearAni(bool isTorvanax) {
    Get<Animator>()->SetTrigger(isTorvanax ? k_Hash_Disappear_Torvanax : MetaData::k_Hash_Disappear);
}

void FeverBackground::AnimEvent_AppearFinish() {
    // The member is emptied before the callback runs, so a callback that calls Init again does not
    // have its new one erased.
    std::exchange(m_AppearFinishCallback, nullptr)();
}

void FeverBackground::AnimEvent_DisappearFinish() {
    std::exchange(m_DisappearFinishCallback, nullptr)();
    Deactivate();
}

void FeverBackground::AnimEvent_Shake() {
    if (m_FeverBonus) m_FeverBonus->Shake();
}
