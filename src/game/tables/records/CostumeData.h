#pragma once

#include <string>

/// One level of one of the operator's costumes.
struct CostumeData {
    std::string costumeID;
    int level = 0;
    std::string nameTextID;
    std::string lockedTextID;
    std::string applyTextID;
    /// A key of Stats, or empty.
    std::string effectType;
    /// In percent.
    float effectValue = 0;
};
