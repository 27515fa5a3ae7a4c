#pragma once

#include <array>
#include <string_view>

class TutorialManager;
struct TutorialData;

/// Something that a row of the "Tutorial" sheet can do. The kinds of its parameters let the content be checked.
struct TutorialCommand {
    enum class Completion { AtOnce, Later };
    enum class Parameter {
        None,
        Count,
        Amount,
        Flag,
        Text,
        OptionalText,
        Dialogue,
        Building,
        Mission,
        City,
        Button,
        Executer
    };

    std::string_view name;
    /// `Later`: whatever the command starts reports the completion.
    Completion completion;
    std::array<Parameter, 3> parameters;
    void (*run)(TutorialManager& manager, const TutorialData& row);

    /// Null for an unknown name.
    static const TutorialCommand* Find(std::string_view name);
    /// Reads "True" or "False"; throws for anything else.
    static bool ParseFlag(std::string_view text);
};
