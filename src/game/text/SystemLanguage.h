#pragma once

/// The languages that a device can report, as far as the game tells them apart.
enum class SystemLanguage {
    Chinese = 6,
    English = 10,
    French = 14,
    Japanese = 22,
    Korean = 23,
    Spanish = 34,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};
