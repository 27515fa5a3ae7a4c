/*
 * Each frame activates one mouth and deactivates the other, following the dialogue manager's audio
 * source.
 */
#include "game/tutorial/TalkingMouth.h"

#include "game/tutorial/DialogueSoundManager.h"

DEFINE_COMPONENT(TalkingMouth)

void TalkingMouth::OnFrame() {
    const bool isSpeaking = DialogueSoundManager::Instance().isSpeaking();
    resting->SetActive(!isSpeaking);
    talking->SetActive(isSpeaking);
}
