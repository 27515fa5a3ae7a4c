/*
 * Shows one queued line page by page. Open fills the box, shows the first page and starts the
 * timers; a click or the auto-close timer then goes through Close, which turns pages until none is
 * left and starts the disappearing animation. The end of that animation leads to OnCloseComplete,
 * which hides the box, raises onClose and has the manager open the next line. Skipping goes there
 * directly, without the animation. A forced opening time holds back clicks, but neither the
 * auto-close timer nor the skip button.
 */
#include "game/tutorial/Dialogue.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundEvent.h"
#include "game/core/TimeManager.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tables/SpriteDictionary.h"
#include "game/tutorial/DialogueSoundManager.h"
#include "game/tutorial/OperatorFigure.h"
#include "game/tutorial/TutorialManager.h"

DEFINE_COMPONENT(Dialogue)

namespace {
constexpr std::string_view k_PageBreak = "\\r";
constexpr std::string_view k_OperatorPrefix = "Operator";

// A name with both "Smile" and "Fear" smiles, and so does one with neither.
const char* IdleAnimationFor(std::string_view talkerImage) {
    const auto has = [talkerImage](std::string_view mood) { return talkerImage.find(mood) != std::string_view::npos; };
    return !has("Smile") && has("Fear") ? MetaData::k_CostumeAnimationIdleWorry : MetaData::k_CostumeAnimationIdleSmile;
}
}  // namespace

void Dialogue::OnCreated() {
    if (backgroundImage) m_PlainBackground = backgroundImage->sprite;
    if (button) button->onClick.Add(this, &Dialogue::OnClick);
    if (skipButton) skipButton->onClick.Add(this, &Dialogue::OnClickSkip);
}

void Dialogue::Open(const DialogueManager::Job& line, SpritePtr background, Callback onCloseCallback) {
    SetActive(true);
    animator->SetTrigger(MetaData::k_Hash_Appear);
    m_DialogueID = line.dialogueID;
    const auto row = GameData::Instance().dialogues.at(m_DialogueID);
    SetPortrait(row->talkerImage, line.face);
    if (talkerNameText) talkerNameText->SetText(line.talkerName);
    if (backgroundImage) {
        backgroundImage->color = background ? Color() : backgroundDefaultColor;
        backgroundImage->SetSprite(background ? std::move(background) : m_PlainBackground);
    }

    // Set before ShowNextPage, which gives the sound manager only a page number.
    DialogueSoundManager::Instance().nextDialTextId = row->textID;
    m_Msgs = SplitPages(line.msg);
    m_MsgsIndex = 0;
    m_AutoCloseSec = line.autoCloseSec;
    ShowNextPage();
    SetForceOpen(line.forceTimeSec > 0);
    if (m_ForceOpen) StartRoutine(ForceOpenCoro(line.forceTimeSec));

    if (line.useTimePause && TimeManager::hasInstance()) {
        TimeManager::Instance().PauseAll();
        onClose.Add(&TimeManager::Instance(), &TimeManager::ResumeAll);
    }
    onClose.Add(std::move(onCloseCallback));
}

void Dialogue::SetPortrait(const std::string& talkerImage, const SpritePtr& face) {
    const bool isOperator = talkerImage.starts_with(k_OperatorPrefix);
    if (faceSkeletonGraphic) faceSkeletonGraphic->SetActive(isOperator);
    if (!isOperator) {
        SetFace(face);
    } else if (faceSkeletonGraphic) {
        if (faceImage) faceImage->SetActive(false);
        faceSkeletonGraphic->Show(Save().currentCostumeID(), IdleAnimationFor(talkerImage));
    } else if (DialogueManager::hasInstance()) {
        // The name is built like "OperatorFear_" followed by the id of the current costume.
        SetFace(
            DialogueManager::Instance().npcSpriteDictionary->GetSprite(talkerImage + "_" + Save().currentCostumeID()));
    }
}

void Dialogue::SetFace(const SpritePtr& face) {
    if (!face || !faceImage) return;
    faceImage->SetActive(true);
    faceImage->SetSprite(face);
    faceImage->SetNativeSize();
}

std::vector<std::string> Dialogue::SplitPages(std::string_view msg) {
    std::vector<std::string> pages;
    for (size_t start = 0; start < msg.size();) {
        const size_t end = std::min(msg.find(k_PageBreak, start), msg.size());
        if (end > start) pages.emplace_back(msg.substr(start, end - start));
        // With "A\rB" the first break is at 1 and the next page starts at 3. After the last page,
        // start lies beyond the end, which ends the loop.
        start = end + k_PageBreak.size();
    }
    return pages;
}

void Dialogue::ShowNextPage() {
    if (m_MsgsIndex < m_Msgs.size()) {
        DialogueSoundManager::Instance().DirectPlaySound(static_cast<int>(m_MsgsIndex));
        if (msgText) msgText->SetText(m_Msgs[m_MsgsIndex]);
        // m_MsgsIndex is the number of pages shown so far, so the first page gets no turning
        // animation.
        if (m_MsgsIndex++ > 0) animator->SetTrigger("Page");
    }
    // Restarted for each page; the old timer would otherwise cut short a page reached by a click.
    m_AutoClose.Stop();
    if (m_AutoCloseSec > 0) m_AutoClose = StartRoutine(AutoCloseCoro());
    if (const auto sounds = Get<SoundEvent>()) sounds->PlaySoundRandom();
}

void Dialogue::SetForceOpen(bool isForced) {
    m_ForceOpen = isForced;
    if (tapToContinueObject) tapToContinueObject->SetActive(!isForced);
}

Routine Dialogue::ForceOpenCoro(float seconds) {
    co_await RealSeconds(seconds);
    SetForceOpen(false);
}

Routine Dialogue::AutoCloseCoro() {
    co_await RealSeconds(m_AutoCloseSec);
    Close();
}

void Dialogue::Close() {
    if (m_MsgsIndex < m_Msgs.size()) return ShowNextPage();
    // While a tutorial runs, the voice may speak on after the box has gone.
    if (!TutorialManager::hasInstance() || !TutorialManager::Instance().isRunning()) {
        DialogueSoundManager::Instance().StopAllSounds();
    }
    animator->SetTrigger(MetaData::k_Hash_Disappear);
}

void Dialogue::OnClick() {
    if (!m_ForceOpen) Close();
}

void Dialogue::OnClickSkip() {
    // Set before OnCloseComplete, whose OpenNext then drops the queued lines while still running
    // their callbacks.
    if (DialogueManager::hasInstance()) DialogueManager::Instance().SetSkip(true);
    DialogueSoundManager::Instance().StopAllSounds();
    OnCloseComplete();
}

void Dialogue::OnCloseComplete() {
    // Copied, as an onClose handler may open this box again and replace m_DialogueID.
    const std::string closedID = m_DialogueID;
    SetActive(false);
    // Emptied before it is raised, so handlers run once and one that reopens the box can add new
    // ones.
    std::exchange(onClose, {}).Raise();
    if (!DialogueManager::hasInstance()) return;
    // The line's callback comes before OpenNext: lines it adds are queued, since the manager still
    // counts as opened.
    DialogueManager::Instance().OnCloseDialogue(closedID);
    DialogueManager::Instance().OpenNext();
}
