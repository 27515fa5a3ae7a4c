/*
 * Runs the developer's panel: it opens on a long hold or a key chord, lists the categories, and
 * builds rows for the chosen one. The category buttons are made once, at creation, while the rows
 * are made on opening a category and destroyed on leaving it. The registry's listener refreshes
 * the rows that are open. Hiding concerns only the window, so the component itself can go on
 * watching for the hold while the panel is closed.
 */
#include "game/app/debug/DebugPanel.h"

#include <algorithm>

#include "engine/core/OptionRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/app/debug/DebugEntryRow.h"
#include "game/app/debug/TestInfoPanel.h"
#include "game/core/StringUtils.h"

DEFINE_COMPONENT(DebugPanel)

namespace {
std::string CategoryLabel(const std::string& category) {
    // Falls back to the raw category name when there is no text for it.
    const std::string label = ToGameText("DebugCategory_" + category);
    return label.empty() ? category : label;
}
}  // namespace

void DebugPanel::OnCreated() {
    Object().KeepAcrossScenes();
    closeButton->onClick.Add(this, &DebugPanel::Close);
    backButton->onClick.Add(this, &DebugPanel::ShowCategories);
    Input::On().onDeveloperChord.Add(this, &DebugPanel::OnChord);
    // The registry may call this after the panel is gone, so it holds a Ref and tests it instead
    // of relying on `this`.
    OptionRegistry::Current().Listen([panel = Ref<DebugPanel>(this)](std::string_view) {
        if (panel) panel->RefreshRows();
    });
    // Runs once, so the entries must be registered before the panel is created; a category added
    // later gets no button.
    for (const std::string& category : OptionRegistry::Current().Categories()) {
        const Ref<SceneObject> button = Instantiate(categoryButtonPrefab, categoryContent.Get());
        // Named without blanks, so that a script can name it.
        std::string name = "Category_" + category;
        std::ranges::replace(name, ' ', '_');
        button->SetName(name);
        m_CategoryLabels.emplace_back(category, button->GetInChildren<Text>());
        button->Get<Button>()->onClick.Add(this, [this, category] { OpenCategory(category); });
    }
    window->SetActive(false);
}

void DebugPanel::OnDestroyed() {
    // Replaces the listener with an empty one before the base class does its own clean-up.
    OptionRegistry::Current().Listen({});
    PrefabSingleton::OnDestroyed();
}

void DebugPanel::OnFrame() {
    // A scene change forgets the back key's handlers, and the panel outlives it.
    if (isOpen()) ApplicationManager::Instance().SetBackKeyEvent({this, &DebugPanel::Close});
    // Five fingers held still for a while: a player's hand does not rest so by chance.
    if (Input::TouchCount() < k_HoldFingers) {
        // Lifting even one of five fingers starts the count afresh and allows the next hold to
        // open the panel.
        m_HeldSeconds = 0;
        m_HoldDone = false;
        return;
    }
    // Unscaled time keeps the count going when the game is paused or slowed.
    m_HeldSeconds += Time::UnscaledDelta();
    // The exchange lets one hold open the panel only once; without it, closing the panel with the
    // fingers still down would open it again on the next frame.
    if (m_HeldSeconds >= holdSeconds && !std::exchange(m_HoldDone, true)) Open();
}

bool DebugPanel::isOpen() const {
    return window->IsActive();
}

void DebugPanel::Open() {
    // Opening an open panel would throw the developer out of the current category.
    if (isOpen()) return;
    window->SetActive(true);
    ShowCategories();
    ApplicationManager::Instance().SetBackKeyEvent({this, &DebugPanel::Close});
}

void DebugPanel::Close() {
    ClearEntries();
    window->SetActive(false);
    ApplicationManager::Instance().CancelBackKeyEvent({this, &DebugPanel::Close});
}

void DebugPanel::OnChord() {
    if (isOpen()) return Close();
    Open();
}

void DebugPanel::ShowCategories() {
    ClearEntries();
    titleText->SetText(ToGameText("Debug_Title"));
    // Labelled on each showing: the panel is made before the texts are read, and they follow the language.
    for (const auto& [category, label] : m_CategoryLabels) label->SetText(CategoryLabel(category));
    categoryPage->SetActive(true);
    entryPage->SetActive(false);
    backButton->SetActive(false);
}

void DebugPanel::OpenCategory(std::string category) {
    ClearEntries();
    titleText->SetText(CategoryLabel(category));
    categoryPage->SetActive(false);
    entryPage->SetActive(true);
    backButton->SetActive(true);
    // Each row is given its option right after it is made, since it shows nothing useful before
    // Init.
    for (const Option* option : OptionRegistry::Current().InCategory(category)) {
        m_Rows.push_back(Instantiate<DebugEntryRow>(entryRowPrefab, entryContent.Get()));
        m_Rows.back()->Init(*option);
    }
}

void DebugPanel::ShowTestInfo() {
    testInfoPanel->SetActive(true);
}

void DebugPanel::RefreshRows() {
    // A change may switch another entry off, so every row shows its value again.
    for (const Ref<DebugEntryRow>& row : m_Rows) {
        // A row may have been destroyed from elsewhere, so each Ref is tested first.
        if (row) row->Refresh();
    }
}

void DebugPanel::ClearEntries() {
    for (const Ref<DebugEntryRow>& row : m_Rows) {
        if (!row) continue;
        // Switched off first, so the old row is out of sight at once, whenever its destruction
        // takes effect.
        row->Object().SetActive(false);
        row->Object().Destroy();
    }
    m_Rows.clear();
}
