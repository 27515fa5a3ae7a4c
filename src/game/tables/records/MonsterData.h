#pragma once

#include <string>

/// A monster's names and its place in the codex.
struct MonsterData {
    /// The codex lists the monsters whose order is above 0.
    int order = 0;
    bool isTorvanax = false;
    std::string titleKorean;
    std::string titleJapanese;
    std::string titleEnglish;
    std::string nameTextID;
};
