#pragma once

#include <vector>

#include "engine/markup/Template.h"
#include "engine/scene/PrefabSingleton.h"

class Button;
class DebugEntryRow;
class TestInfoPanel;
class Text;

/// The developer's panel: the categories of the option registry, and the entries of the one that is open. It exists
/// only when the settings turn it on, and opens on a hold of five fingers or on the developer's key chord, which no
/// player makes by accident. It covers the lower part of the screen, so that the coins and the battle stay in sight.
class DebugPanel : public PrefabSingleton<DebugPanel> {
public:
    static constexpr PrefabAttribute k_Prefab{"Singletons/DebugPanel"};
    static constexpr int k_HoldFingers = 5;

    Ref<SceneObject> window, categoryPage, categoryContent, entryPage, entryContent;
    Ref<Text> titleText;
    Ref<Button> closeButton, backButton;
    Asset<Template> categoryButtonPrefab, entryRowPrefab;
    Ref<TestInfoPanel> testInfoPanel;
    /// How long the fingers are held, in real seconds.
    float holdSeconds = 2;

    void Open();
    void Close();
    void OpenCategory(std::string category);
    void ShowCategories();
    void ShowTestInfo();
    bool isOpen() const;

    COMPONENT(DebugPanel, Component,
              FIELDS(window, categoryPage, categoryContent, entryPage, entryContent, titleText, closeButton, backButton,
                     categoryButtonPrefab, entryRowPrefab, testInfoPanel, holdSeconds),
              ACTIONS(Open, Close, ShowCategories, ShowTestInfo))

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void OnChord();
    void RefreshRows();
    void ClearEntries();

    std::vector<std::pair<std::string, Ref<Text>>> m_CategoryLabels;
    std::vector<Ref<DebugEntryRow>> m_Rows;
    float m_HeldSeconds = 0;
    bool m_HoldDone = false;
};
