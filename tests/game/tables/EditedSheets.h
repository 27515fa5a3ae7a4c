/*
 * Keeps each sheet's tab-separated text by name so that a test can alter a few rows and parse the
 * full set. Edits return the object itself and can be chained, ending in source() or Parse().
 * Editing a sheet that is not there throws.
 */
#pragma once

#include <map>

#include <gmock/gmock.h>

#include "game/core/StringUtils.h"
#include "game/tables/parsing/TableParser.h"
#include "tests/support/ShippedSheets.h"

/// The shipped sheets, with whatever changes a test makes to them. Tests write "|" for the tab between two cells.
class EditedSheets {
public:
    EditedSheets() {
        const SheetSource shipped = ShippedSheets();
        for (const std::string& name : TableParser::SheetNames()) m_Sheets[name] = shipped(name).value();
    }

    EditedSheets& Replace(const std::string& sheet, std::string rows) {
        // Tabs already in the text pass through untouched, which lets Append send the old text
        // through here again.
        std::ranges::replace(rows, '|', '\t');
        m_Sheets.at(sheet) = std::move(rows);
        return *this;
    }

    EditedSheets& Append(const std::string& sheet, const std::string& rows) {
        return Replace(sheet, m_Sheets.at(sheet) + '\n' + rows);
    }

    /// The row is found by its first cell.
    EditedSheets& SetCell(const std::string& sheet, const std::string& rowID, size_t column, const std::string& value) {
        std::string& text = m_Sheets.at(sheet);
        for (const std::string_view line : Split(text, '\n')) {
            const auto cells = Split(line, '\t');
            if (cells[0] != rowID) continue;
            // The cells are views into the sheet's text, so the pointer difference is the cell's
            // offset. The replacement makes those views stale, hence the immediate return.
            text.replace(static_cast<size_t>(cells.at(column).data() - text.data()), cells[column].size(), value);
            return *this;
        }
        throw std::out_of_range(sheet + " has no row " + rowID);
    }

    EditedSheets& Remove(const std::string& sheet) {
        m_Sheets.erase(sheet);
        return *this;
    }

    SheetSource source() const {
        // The map is copied, so the source may outlive a temporary EditedSheets and does not see
        // later edits.
        return [sheets = m_Sheets](const std::string& name) {
            return sheets.contains(name) ? std::optional(sheets.at(name)) : std::nullopt;
        };
    }

    GameTables Parse() const {
        GameTables tables;
        TableParser::ParseAll(source(), GameLanguage::English, tables);
        return tables;
    }

private:
    std::map<std::string, std::string> m_Sheets;
};
