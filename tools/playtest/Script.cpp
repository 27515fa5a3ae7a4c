/*
 * Turns script text into a flat list of commands, each with its words and its place. `AddText`
 * cuts off one command at a time, and an `include` calls `Include`, which feeds the lines of that
 * file back into `AddText`, so they land exactly where the include stood. Unknown commands fail
 * here, while reading, and not halfway through a run.
 */
#include "tools/playtest/Script.h"

#include <fstream>

#include "engine/core/Parse.h"
#include "tools/playtest/Command.h"

namespace {

// The outermost file has depth 0, so 16 nested includes pass and the 17th fails, which stops a
// file that leads back to itself.
constexpr int k_DeepestInclude = 16;

Word TakeQuoted(std::string_view& text, const std::string& place) {
    Word word{.isQuoted = true};
    // Starts at 1, behind the opening quotation mark that the caller has seen.
    for (size_t index = 1; index < text.size(); ++index) {
        if (text[index] == '"') {
            text.remove_prefix(index + 1);
            return word;
        }
        const bool isEscaped = text[index] == '\\' && index + 1 < text.size();
        if (isEscaped) ++index;
        // `\n` becomes a line break; any other escaped character stands for itself, so `"a\"b"`
        // gives `a"b`.
        word.text += isEscaped && text[index] == 'n' ? '\n' : text[index];
    }
    Fail("{}: a quotation mark is not closed", place);
}

/// Takes the words up to a semicolon, a comment or the end.
ScriptLine TakeCommand(std::string_view& text, const std::string& place) {
    ScriptLine line{.place = place};
    const std::string_view whole = text;
    // `#` opens a comment only where a word would begin: `a#b` is a single word.
    for (text = Trimmed(text); !text.empty() && text.front() != ';' && text.front() != '#'; text = Trimmed(text)) {
        if (text.front() == '"') {
            line.words.push_back(TakeQuoted(text, place));
        } else {
            const size_t length = std::min(text.find_first_of(" \t;"), text.size());
            line.words.push_back({std::string(text.substr(0, length))});
            text.remove_prefix(length);
        }
        // Both views share one buffer, so the distance between them is what has been read. Setting
        // this after each word keeps a comment at the end out of the text.
        line.text = Trimmed(std::string_view(whole.data(), text.data()));
    }
    // After a semicolon the rest remains to be read; a comment drops everything behind it,
    // semicolons included.
    text = text.starts_with(';') ? text.substr(1) : std::string_view();
    return line;
}

}  // namespace

void Script::AddFile(const std::filesystem::path& file) {
    Include(file, {}, 0);
}

void Script::AddCommands(const std::string& commands) {
    for (const std::string_view line : SplitWords(commands, "\n")) AddText(line, "command line", {}, 0);
}

void Script::Include(const std::filesystem::path& file, const std::string& includedFrom, int depth) {
    const std::string prefix = includedFrom.empty() ? "" : includedFrom + ": ";
    if (depth > k_DeepestInclude) Fail("{} includes itself", file.string());
    std::ifstream stream(file);
    // On Linux a directory can be opened as a stream, hence the extra test.
    if (!stream || std::filesystem::is_directory(file)) Fail("{}cannot read {}", prefix, file.string());

    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        AddText(text, fmt::format("{}{}:{}", prefix, file.string(), number), file.parent_path(), depth);
    }
}

void Script::AddText(std::string_view text, const std::string& place, const std::filesystem::path& folder, int depth) {
    while (!text.empty()) {
        ScriptLine line = TakeCommand(text, place);
        // Empty commands, as in `;;`, and plain comments are skipped.
        if (line.words.empty()) continue;

        const std::string& name = line.words.front().text;
        if (name == "include") {
            if (line.words.size() != 2) Fail("{}: write: include FILE", place);
            const std::filesystem::path beside = folder / line.words[1].text;
            // A file beside the including one wins; otherwise the path is taken as written.
            Include(exists(beside) ? beside : std::filesystem::path(line.words[1].text), place, depth + 1);
        } else if (Command::All().contains(name)) {
            m_Lines.push_back(std::move(line));
        } else {
            Fail("{}: there is no command \"{}\"; playtest --list shows them all", place, name);
        }
    }
}
