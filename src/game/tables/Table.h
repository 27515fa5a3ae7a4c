#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/OrderedMap.h"

/// A row of a table. Whoever holds one keeps it alive when the tables are parsed again.
template <class Data>
using RowPtr = std::shared_ptr<const Data>;

/// The rows of a sheet by their id, in the sheet's order.
template <class Data, class Key = std::string>
using Table = OrderedMap<Key, RowPtr<Data>>;

/// The rows of a sheet that has no key.
template <class Data>
using RowList = std::vector<RowPtr<Data>>;
