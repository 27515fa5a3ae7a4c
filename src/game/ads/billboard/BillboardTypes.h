#pragma once

/// The cities whose scenes carry billboards; each names its channels.
enum class BILLBOARD_CITIES { Tokyo, London, Sydney, Arizona, Newyork, Moon, Rio };

/// The shape of a board.
enum class AdPlacementType { None = -1, Vertical, Horizontal, Horizontal_1_33 };

/// The theme of one of the game's own clips, and of the board picture that frames it.
enum class DefaultTheme {
    themeNone = -1,
    theme00,
    theme01,
    theme02,
    theme03,
    theme04,
    theme05,
    theme06,
    theme07,
    theme08,
    theme09,
    theme10,
    theme11,
    theme12,
    theme13,
    theme14,
    theme15,
    theme16,
    theme17,
    theme18,
    theme19,
    theme20,
};
