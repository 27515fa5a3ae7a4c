#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

class AssetPack;

/// Gives the text of the sheet with that name, or nothing when there is none.
using SheetSource = std::function<std::optional<std::string>(const std::string& sheetName)>;

/// The sheets of a bundle. A bundle that failed to load (null) has none.
SheetSource SheetsIn(std::shared_ptr<AssetPack> pack);

/// A sheet that cannot be loaded. The message names the sheet and, where one is to blame, the row and the column.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
