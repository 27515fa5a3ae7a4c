/*
 * Cuts tab-separated text into cells up front, and turns a cell into a number, flag or list only
 * when a caller asks for it. The Sheet constructor runs SplitGrid, which copies the cells into
 * rows that refer back to their sheet for its width and name. The typed readers fetch cells
 * through Text, which checks the width, and numbers also pass through Parse. What they cannot
 * accept ends in Fail, which throws with the cell's position.
 */
#include "game/tables/parsing/Sheet.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "game/core/StringUtils.h"

namespace {

std::string Unescaped(std::string_view cell) {
    std::string text;
    // Each pass cuts the handled part off the view, so the search goes on behind the last line
    // break. What follows the last escape, or a cell without one, is added after the loop.
    for (size_t escape = cell.find("\\n"); escape != cell.npos; escape = cell.find("\\n")) {
        text += cell.substr(0, escape);
        text += '\n';
        cell.remove_prefix(escape + 2);
    }
    return text += cell;
}

}  // namespace

SheetRow::SheetRow(const Sheet& sheet, int index, std::vector<std::string> cells)
    : m_Sheet(sheet), m_Index(index), m_Cells(std::move(cells)) {}

const std::string& SheetRow::Text(int column) const {
    static const std::string missing;
    // With a width of 5 and a row of 3 cells, column 4 reads as empty and column 5 throws.
    if (column >= m_Sheet.width()) Fail(column, fmt::format("the sheet has only {} columns", m_Sheet.width()));
    return static_cast<size_t>(column) < m_Cells.size() ? m_Cells[static_cast<size_t>(column)] : missing;
}

template <class Value>
Value SheetRow::Parse(int column, std::string_view text, std::string_view expected) const {
    text = Trim(text);
    // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and is refused
    // instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Value value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: as an int, "1.5" stops at the point and fails. from_chars
    // also reads "inf" and "nan" into floating-point values, which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        Fail(column, fmt::format("\"{}\" is not {}", Text(column), expected));
    }
    return value;
}

int SheetRow::Int(int column) const {
    return Parse<int>(column, Text(column), "a 32-bit whole number");
}

int64_t SheetRow::Int64(int column) const {
    return Parse<int64_t>(column, Text(column), "a whole number");
}

float SheetRow::Float(int column) const {
    return Parse<float>(column, Text(column), "a number");
}

double SheetRow::Double(int column) const {
    return Parse<double>(column, Text(column), "a number");
}

bool SheetRow::Bool(int column) const {
    const std::string_view word = Trim(Text(column));
    if (EqualsIgnoreCase(word, "True")) return true;
    if (EqualsIgnoreCase(word, "False")) return false;
    Fail(column, fmt::format("\"{}\" is neither True nor False", Text(column)));
}

std::vector<DayOfWeek> SheetRow::Days(int column) const {
    std::vector<DayOfWeek> days;
    for (const std::string_view piece : Split(Text(column), ',')) {
        const int day = Parse<int>(column, piece, "a list of weekdays");
        if (day < 0 || day > 6) Fail(column, fmt::format("{} is not a weekday from 0 to 6", day));
        days.push_back(static_cast<DayOfWeek>(day));
    }
    return days;
}

std::vector<std::string> SheetRow::TextsUpToEmpty(int firstColumn, int maxCount) const {
    std::vector<std::string> texts;
    // The count is tested first, so Text is not asked for a column behind the range, which could
    // lie past the sheet's width and throw.
    for (int column = firstColumn; column < firstColumn + maxCount && !Text(column).empty(); ++column) {
        texts.push_back(Text(column));
    }
    return texts;
}

void SheetRow::Fail(int column, std::string_view problem) const {
    // Rows and columns count from 1 here, as in an editor. The first cell finds the row in a split or commented source.
    throw SheetError(fmt::format("Sheet \"{}\", row {} ({}), column {}: {}", m_Sheet.name(), m_Index + 1,
                                 m_Cells.front(), column + 1, problem));
}

Sheet::Sheet(std::string name, std::string_view data) : m_Name(std::move(name)) {
    std::string text(data);
    // Without this, lines that end in CR LF would leave a carriage return in their last cell.
    std::erase(text, '\r');
    SplitGrid(text);
}

void Sheet::SplitGrid(std::string_view data) {
    for (const std::string_view line : Split(data, '\n')) {
        const std::vector<std::string_view> pieces = Split(line, '\t');
        if (m_Rows.empty()) m_Width = static_cast<int>(pieces.size());
        std::vector<std::string> cells;
        for (const std::string_view piece : pieces) {
            // Cells beyond the first row's width are dropped; short rows stay short, and Text
            // fills in for them.
            if (std::ssize(cells) == m_Width) break;
            cells.push_back(Unescaped(piece));
        }
        m_Rows.emplace_back(*this, height(), std::move(cells));
    }
}

const SheetRow& Sheet::row(int index) const {
    if (index >= height()) throw SheetError(fmt::format("Sheet \"{}\": row {} is missing", m_Name, index + 1));
    return m_Rows[static_cast<size_t>(index)];
}
