#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

/// Ends the script with a message; the runner adds the file and line.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

struct Word {
    std::string text;
    /// A quoted word is never a keyword, a number or a name.
    bool isQuoted = false;
};

struct ScriptLine {
    /// "file:line", and where it was included from.
    std::string place;
    std::string text;
    std::vector<Word> words;
};

/// The commands of a play script, with its includes spliced in. Both throw, with file and line, on bad syntax.
class Script {
public:
    void AddFile(const std::filesystem::path& file);
    /// Commands from the command line, separated by semicolons.
    void AddCommands(const std::string& commands);

    const std::vector<ScriptLine>& Lines() const { return m_Lines; }

private:
    void Include(const std::filesystem::path& file, const std::string& includedFrom, int depth);
    void AddText(std::string_view text, const std::string& place, const std::filesystem::path& folder, int depth);

    std::vector<ScriptLine> m_Lines;
};
