#pragma once

class SceneObject;

/// Joins the labels on screen to the game's texts: `text="@Id"` is looked up in GameData, and again whenever more texts
/// have been read.
class GameTexts {
public:
    /// After a change of language: refreshes every label with an id, and each TextChanger and FontChanger on and below
    /// the root, hidden ones included.
    static void ResetTextAndFontInChildrens(const SceneObject& root);
};
