#pragma once

/// The languages of the game, in the order of the columns of the text sheets.
enum class GameLanguage { English, Korean, Japanese, Chinese, ChineseTraditional, French, Spanish };

inline constexpr int k_GameLanguageCount = 7;
