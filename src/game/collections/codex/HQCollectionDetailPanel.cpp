/*
 * Fills the codex's detail panel for one monster and ties it to the back key while open. Init sets
 * pictures, texts and scroll positions, and clears the monster's new mark in the save; OnClose
 * hides the panel and gives the back key up. Between the two, the snap's event moves the
 * highlighted dot as the pages turn.
 */
#include "game/collections/codex/HQCollectionDetailPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/core/StringUtils.h"
#include "game/state/SaveData.h"
#include "game/tables/GameData.h"
#include "game/ui/GlobalUI.h"
#include "game/ui/layout/ScrollRectHorizontalSnap.h"
#include "game/ui/widgets/ImageProgressBar.h"

DEFINE_COMPONENT(HQCollectionDetailPanel)

namespace {
constexpr std::string_view k_LibraryTextPrefix = "Library_";
constexpr std::string_view k_NoLibraryTextID = "Codex_NoLibrary";
}  // namespace

void HQCollectionDetailPanel::OnCreated() {
    if (closeButton) closeButton->onClick.Add(this, &HQCollectionDetailPanel::OnClose);
    horizontalSnap->onSnapStart.Add(this, &HQCollectionDetailPanel::HighlightPage);
}

void HQCollectionDetailPanel::Init(const std::string& monsterID) {
    ShowPages(monsterID);
    const auto monster = GameData::Instance().monsters.GetOrDefault(monsterID);
    nameText->SetText(monster ? ToGameText(monster->nameTextID) : std::string());
    const std::string library = ToGameText(std::string(k_LibraryTextPrefix) + monsterID);
    // An empty result means that the library has no text for this monster, and a general line
    // stands in.
    infoText->SetText(library.empty() ? ToGameText(k_NoLibraryTextID) : library);

    horizontalScrollRect->ScrollToStart();
    verticalScrollRect->ScrollToStart();
    horizontalSnap->Init();
    // A monster opened earlier may have left another dot highlighted.
    HighlightPage(0);
    StartRoutine(RebuildLayoutCoro());
    ApplicationManager::Instance().SetBackKeyEvent({this, &HQCollectionDetailPanel::OnClose});
    Save().RemoveKaijuCollection(monsterID);
}

void HQCollectionDetailPanel::ShowPages(const std::string& monsterID) {
    m_PageCount = 0;
    // Picture numbers start at 1 while the images start at 0: images[0] takes the id with "_1". If
    // there are pictures for 1 and 2 out of three images, the third is hidden and two dots show.
    for (size_t page = 0; page < images.size(); ++page) {
        const SpritePtr picture =
            GlobalUI::Instance().GetSprite_CollectionDetail(monsterID + "_" + std::to_string(page + 1));
        images[page]->SetActive(picture != nullptr);
        if (!picture) continue;
        images[page]->SetSprite(picture);
        ++m_PageCount;
    }
    pages->SetValue(m_PageCount);
    for (int dot = 0; dot < pages->Length(); ++dot) pages->At(dot)->SetActive(dot < m_PageCount);
}

Routine HQCollectionDetailPanel::RebuildLayoutCoro() {
    // The layout is rebuilt a frame after Init has changed the texts and pictures.
    co_await NextFrame();
    layoutGroupRectTransform->RebuildLayout();
}

void HQCollectionDetailPanel::OnClose() {
    SetActive(false);
    // Names the same object and method that Init registered, so the two calls have to change
    // together.
    ApplicationManager::Instance().CancelBackKeyEvent({this, &HQCollectionDetailPanel::OnClose});
}

void HQCollectionDetailPanel::HighlightPage(int index) {
    m_HighlightedPage = index;
    for (int dot = 0; dot < pages->Length(); ++dot) {
        pages->At(dot)->color = dot == index ? pageHighlightColor : pageDefaultColor;
    }
}
