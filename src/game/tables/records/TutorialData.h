#pragma once

#include <string>

#include "game/core/NumberSet.h"

/// One step of a tutorial. A trigger starts a chain of steps, each of which runs one command.
struct TutorialData {
    std::string tutorialID;
    std::string nextTutorialID;
    std::string triggerKey;
    NumberSet triggerValue;
    std::string actionType;
    float afterDelay = 0;
    std::string param0;
    std::string param1;
    std::string param2;
    /// Saving resumes after a chain only when its last step has this.
    bool save = false;
};
