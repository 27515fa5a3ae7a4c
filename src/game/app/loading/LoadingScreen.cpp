/*
 * Shows one randomly picked image and steps through the texts on a repeating timer. `LoadComplete`
 * cancels the timer and triggers the animator to open the curtain.
 */
#include "game/app/loading/LoadingScreen.h"

#include "engine/animation/Animator.h"
#include "engine/os/Random.h"
#include "engine/ui/Text.h"
#include "game/core/MetaData.h"

DEFINE_COMPONENT(LoadingScreen)

void LoadingScreen::OnCreated() {
    m_Animator = Get<Animator>();
}

void LoadingScreen::LoadStart() {
    const SceneObject* chosen = Random::Decoration().Pick(loadingImageObjs);
    for (SceneObject* picture : loadingImageObjs) picture->SetActive(picture == chosen);
    m_Animator->SetTrigger(MetaData::k_Hash_Idle);
    m_TextIndex = 0;
    UpdateText();
    CallRepeating(loadingTextPeriod, loadingTextPeriod, {this, &LoadingScreen::UpdateText});
}

void LoadingScreen::UpdateText() {
    // The list must hold at least one text: `at` throws on an empty one, before the modulo below
    // could divide by zero.
    loadingText->SetTextId(loadingTextMessages.at(m_TextIndex));
    m_TextIndex = (m_TextIndex + 1) % loadingTextMessages.size();
}

void LoadingScreen::LoadComplete() {
    CancelCalls();
    m_Animator->SetTrigger(MetaData::k_Hash_Active);
}
