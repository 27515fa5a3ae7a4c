#pragma once

#include <string>

/// One line of a dialogue.
struct DialogueData {
    std::string dialogueID;
    std::string nextDialogueID;
    /// "BigLeft", "BigRight" or "Small".
    std::string dialogueType;
    std::string textID;
    std::string talkerImage;
    std::string talkerNameTextID;
    float forceDialogueSec = 0;
    float autoCloseSec = 0;
    bool useTimePause = false;
    float speed = 0;

    std::string msg() const;
    std::string talkerName() const;
};

/// When a dialogue is a fitting comment on a defeat.
struct DefeatDialogueData {
    /// Empty for every city.
    std::string cityID;
    int startStage = 0;
    /// Inclusive.
    int endStage = 0;
    /// 0 for any number of defeats.
    int defeatCount = 0;
    std::string dialogueID;
};
