#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/DateTime.h"
#include "game/core/NumberSet.h"
#include "game/tables/SheetSource.h"

class Sheet;

/// One row of a sheet, read by column (from 0). A cell that does not hold what is asked of it throws a SheetError.
class SheetRow {
public:
    SheetRow(const Sheet& sheet, int index, std::vector<std::string> cells);

    /// A cell past the end of a short row is the empty text.
    const std::string& Text(int column) const;
    int Int(int column) const;
    int64_t Int64(int column) const;
    float Float(int column) const;
    double Double(int column) const;
    bool Bool(int column) const;
    NumberSet Number(int column) const { return Double(column); }
    /// Weekdays separated by commas, Sunday 0 to Saturday 6.
    std::vector<DayOfWeek> Days(int column) const;
    /// The cells from a column on, up to the first empty one.
    std::vector<std::string> TextsUpToEmpty(int firstColumn, int maxCount) const;

    [[noreturn]] void Fail(int column, std::string_view problem) const;

private:
    template <class Value>
    Value Parse(int column, std::string_view text, std::string_view expected) const;

    const Sheet& m_Sheet;
    int m_Index;
    std::vector<std::string> m_Cells;
};

/// A tab-separated text as a grid. Every line is a row, even a blank one, and the first row sets the width.
/// There is no quoting; a backslash and an "n" stand for a line break.
class Sheet {
public:
    Sheet(std::string name, std::string_view data);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet() = default;

    const std::string& name() const { return m_Name; }
    int width() const { return m_Width; }
    int height() const { return static_cast<int>(m_Rows.size()); }
    /// Throws a SheetError when the sheet is shorter.
    const SheetRow& row(int index) const;
    auto begin() const { return m_Rows.begin(); }
    auto end() const { return m_Rows.end(); }

private:
    void SplitGrid(std::string_view data);

    std::string m_Name;
    int m_Width = 0;
    std::vector<SheetRow> m_Rows;
};
