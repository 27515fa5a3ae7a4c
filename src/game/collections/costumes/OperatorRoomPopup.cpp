/*
 * Runs the operator's room on three strands: the wardrobe buttons, the figure with its texts and
 * stars, and a queue of message pages. Init fills all of them from the save. A tap on a wardrobe
 * button comes back through ShowCostume, which swaps the figure and queues a remark. Pages leave
 * the queue one at a time through SayNextMsg, and the talk button stays hidden while pages wait or
 * the portrait still stands in for the figure.
 */
#include "game/collections/costumes/OperatorRoomPopup.h"

#include <ranges>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/hq/HQManager.h"
#include "game/city/worldmap/CityListPanel.h"
#include "game/collections/costumes/CostumeView.h"
#include "game/collections/costumes/OperatorRoomCostumeButton.h"
#include "game/core/ListUtils.h"
#include "game/core/MetaData.h"
#include "game/core/StringUtils.h"
#include "game/core/TextFormat.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/tutorial/Dialogue.h"
#include "game/tutorial/DialogueSoundManager.h"
#include "game/tutorial/OperatorFigure.h"
#include "game/ui/GlobalUI.h"

DEFINE_COMPONENT(OperatorRoomPopup)

namespace {
// The id must be in the costume table, since at() throws otherwise. A costume without any level
// rows gives null.
const CostumeData* FirstLevel(const std::string& costumeID) {
    const auto& levels = GameData::Instance().costumes.at(costumeID);
    return levels.empty() ? nullptr : levels.begin()->second.get();
}

// Falls back to the costume's first row when the table has none for this level.
const CostumeData* Level(const std::string& costumeID, int level) {
    const auto row = GameData::Instance().costumes.at(costumeID).GetOrDefault(level);
    return row ? row.get() : FirstLevel(costumeID);
}
}  // namespace

void OperatorRoomPopup::OnCreated() {
    BasePopup::OnCreated();
    talkButton->onClick.Add(this, &OperatorRoomPopup::OnClickTalkButton);
    nextButton->onClick.Add(this, &OperatorRoomPopup::SayNextMsg);
    foldButton->onClick.Add(this, &OperatorRoomPopup::OnClickMoreLess);
    // The chat topics are whatever texts carry the prefix, so one added to the text table joins
    // the random choice without a change here.
    for (const auto& [textID, text] : GameData::Instance().text) {
        if (textID.starts_with(MetaData::k_TextID_OperatorRoom_Descript_Prefix)) m_TalkTextIDList.push_back(textID);
    }
}

void OperatorRoomPopup::Init(const PopupInfo& popupInfo) {
    BasePopup::Init(popupInfo);
    InitButtons();
    LoadCostume();
    msgText->SetText(ToGameText(MetaData::k_TextID_OperatorRoom_Hello));
    DialogueSoundManager::Instance().OperatorPlaySound(MetaData::k_TextID_OperatorRoom_Hello, 0);
    // Pages left from an earlier visit go first, because UpdateTalkButton looks at the queue to
    // decide whether the button shows.
    m_MsgQueue.clear();
    UpdateTalkButton();
    InitTextBox();
}

void OperatorRoomPopup::InitButtons() {
    const auto ids = GameData::Instance().costumes | std::views::keys;
    size_t index = 0;
    for (const std::string& id : ids) {
        // Costumes and buttons pair up by position until either runs out; costumes beyond the last
        // button get none.
        if (index >= buttons.size()) break;
        buttons[index++]->Init(id, [this](const std::string& costumeID) { ShowCostume(costumeID); });
    }
}

void OperatorRoomPopup::LoadCostume() {
    const std::string current = Save().currentCostumeID();
    LoadFigure(current, true);
    SetCostumeText(current);
    CostumeView::SetStars(stars, starOnSprite, starOffSprite, Save().currentCostumeLevel());
}

void OperatorRoomPopup::InitTextBox() {
    costumeCountText->SetText(Format("{0} <color=yellow>{1}</color>",
                                     ToGameText(MetaData::k_TextID_OperatorRoom_CostumeCount),
                                     std::ssize(Save().costumes())));
    // Summed per kind of effect, in the order the kinds first appear.
    std::vector<std::pair<std::string, float>> sums;
    for (const auto& [id, costume] : Save().costumes()) {
        const auto data = costume->data();
        // An owned costume without a table row or an effect still counts in the number above, but
        // adds nothing to the sums.
        if (!data || data->effectType.empty()) continue;
        // A linear search over a vector keeps the order of first appearance. Effects A 1.5, B 3
        // and A 2 give A 3.5 on the first line and B 3 on the second.
        const auto kind = std::ranges::find(sums, data->effectType, &std::pair<std::string, float>::first);
        if (kind == sums.end()) {
            sums.emplace_back(data->effectType, data->effectValue);
        } else {
            kind->second += data->effectValue;
        }
    }
    for (size_t line = 0; line < costumeEffectTexts.size(); ++line) {
        const Ref<Text>& text = costumeEffectTexts[line];
        const bool isShown = line < sums.size() || (line == 0 && sums.empty());
        text->SetActive(isShown);
        if (line < sums.size()) {
            text->SetText(FormatGameText("Skill_" + sums[line].first, FormatNumber(sums[line].second, 2)));
        } else if (isShown) {
            text->SetText(ToGameText(MetaData::k_TextID_OperatorRoom_NoCostumeEffect));
        }
    }
}

void OperatorRoomPopup::LoadFigure(const std::string& costumeID, bool isOwned) {
    previewImage->SetSprite(GlobalUI::Instance().GetSprite(costumeID));
    // A costume not owned is darkened to about 0.12 of each colour channel (30 / 255), at full
    // opacity, so little more than its outline can be seen.
    skeleton->SetTint(isOwned ? Color{} : Color{0x1e / 255.f, 0x1e / 255.f, 0x1e / 255.f, 1});
    skeleton->Show(costumeID, MetaData::k_CostumeAnimationAppearSmile);
}

// Checked every frame, as the figure may arrive at any time after Show. Work is done only when the
// state flips, and the talk button is refreshed with it because it depends on the portrait.
void OperatorRoomPopup::OnLateFrame() {
    // Her portrait stands in until her figure in this costume has arrived.
    const bool isWaiting = skeleton->shownCostumeID().empty();
    if (previewImage->IsActive() != isWaiting) {
        previewImage->SetActive(isWaiting);
        UpdateTalkButton();
    }
}

// For an owned costume this relies on the button having applied it already: the level read below
// is that of the costume now worn.
void OperatorRoomPopup::ShowCostume(const std::string& costumeID) {
    const auto owned = Save().costumes().GetOrDefault(costumeID);
    LoadFigure(costumeID, owned != nullptr);
    // Drops the unread pages of the last remark, so that the new one starts at once rather than
    // after them.
    m_MsgQueue.clear();
    if (owned) {
        const int level = Save().currentCostumeLevel();
        CostumeView::SetStars(stars, starOnSprite, starOffSprite, level);
        EnqueMsg(Level(costumeID, level)->applyTextID);
        if (HQManager::hasInstance()) HQManager::Instance().cityListPanel->UpdateOperatorImage();
        // All buttons are refreshed, since the one worn before must get its mark back as the new
        // one loses it.
        for (const auto& button : buttons) button->UpdateUI();
    } else {
        const CostumeData* first = FirstLevel(costumeID);
        CostumeView::SetStars(stars, starOnSprite, starOffSprite, first->level);
        EnqueMsg(first->lockedTextID);
    }
    SetCostumeText(costumeID);
}

void OperatorRoomPopup::SetCostumeText(const std::string& costumeID) {
    if (Save().costumes().contains(costumeID)) {
        const CostumeData* row = Level(costumeID, Save().currentCostumeLevel());
        nameText->SetText(ToGameText(row->nameTextID));
        effectText->SetText(CostumeView::EffectText(*row));
    } else {
        // A locked costume still gives its name, but a notice takes the place of its effect.
        nameText->SetText(ToGameText(FirstLevel(costumeID)->nameTextID));
        effectText->SetText(ToGameText(MetaData::k_TextID_OperatorRoom_NoCostume));
    }
}

void OperatorRoomPopup::OnClickTalkButton() {
    // With no topics collected there is nothing to choose, and the tap does nothing.
    if (const auto textID = RandomChoice(m_TalkTextIDList)) {
        EnqueMsg(*textID);
        skeleton->Show(Save().currentCostumeID(), MetaData::k_CostumeAnimationAppearSpeak);
    }
}

// Splits the text into pages, adds them to the queue and shows the first at once. The text id and
// page index are kept to find each page's sound, so the queue should be empty on entry:
// ShowCostume clears it, and the talk button shows only when it is.
void OperatorRoomPopup::EnqueMsg(const std::string& textID) {
    CurrentTextId = textID;
    for (std::string& page : Dialogue::SplitPages(ToGameText(textID))) m_MsgQueue.push_back(std::move(page));
    msgIdx = 0;
    SayNextMsg();
}

void OperatorRoomPopup::SayNextMsg() {
    // Refreshed before a page is taken, so the last page does not bring the button back by itself.
    // For two pages, the first two calls still see a page waiting and hide it; the third finds
    // none and lets it show.
    UpdateTalkButton();
    if (!m_MsgQueue.empty()) {
        msgText->SetText(m_MsgQueue.front());
        m_MsgQueue.pop_front();
        DialogueSoundManager::Instance().OperatorPlaySound(CurrentTextId, msgIdx++);
        return;
    }
    // The closing line is said once; further taps leave it standing without repeating its sound.
    if (CurrentTextId == MetaData::k_TextID_OperatorRoom_ConversationContinue) return;
    CurrentTextId = MetaData::k_TextID_OperatorRoom_ConversationContinue;
    DialogueSoundManager::Instance().OperatorPlaySound(CurrentTextId, 0);
    msgText->SetText(ToGameText(CurrentTextId));
}

void OperatorRoomPopup::UpdateTalkButton() {
    talkButton->SetActive(m_MsgQueue.empty() && !previewImage->IsActive());
}

void OperatorRoomPopup::OnClickMoreLess() {
    // Turns the arrow upside down by negating its vertical scale; a second tap turns it back.
    foldButton->Object().SetLocalScale(foldButton->Object().LocalScale() * Vec2(1, -1));
    // The flag still holds the old state here: folded objects are switched on, unfolded ones off,
    // and only then does it flip.
    for (const auto& object : foldObjects) object->SetActive(m_Folded);
    m_Folded = !m_Folded;
}

void OperatorRoomPopup::OnDeactive() {
    // Ends her speech with the popup, so it does not carry on once the room is closed.
    DialogueSoundManager::Instance().FinishOperatorMsg();
    BasePopup::OnDeactive();
}
