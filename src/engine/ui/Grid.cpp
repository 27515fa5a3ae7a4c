/*
 * Divides the width into equal cells and places the items in them row by row from the top. Divide
 * settles the size and number of cells for a given inner width, and both the measured height and
 * the arrangement rely on it, so they agree on the number of rows. Items are counted in the order
 * in which ForEachItem visits them.
 */
#include "engine/ui/Grid.h"

DEFINE_COMPONENT(Grid)

namespace {
/// Keeps rounding from costing a column.
constexpr float k_Slack = 0.01f;

// Gaps lie only between cells: three of 50 with a gap of 10 span 170.
float Span(int count, float length, float gap) {
    return count > 0 ? static_cast<float>(count) * (length + gap) - gap : 0;
}
}  // namespace

Grid::Grid() {
    valign = Align::Top;
}

Vec2 Grid::CellSize() {
    return Divide(Size().x - padding.Total().x).size;
}

void Grid::SetCellSize(Vec2 newSize) {
    cell.value = newSize;
    Invalidate();
}

float Grid::WidestItem() const {
    float widest = 0;
    ForEachItem([&](Widget& item) { widest = std::max(widest, item.PreferredWidth()); });
    return widest;
}

Grid::Cells Grid::Divide(float innerWidth) const {
    Cells cells{.size = cell.value, .columns = columns};
    // A negative size is automatic. A width of 320 with 3 columns and a gap of 10 gives 330 / 3 -
    // 10 = 100; without a number of columns the widest item decides.
    if (cells.size.x < 0) {
        cells.size.x = columns > 0 ? (innerWidth + gap.x) / static_cast<float>(columns) - gap.x : WidestItem();
    }
    if (columns <= 0) {
        // The added gap makes up for the last column having none: 330 / 110 fits 3 cells of 100 in
        // 320. There is at least one column even if no cell fits, as the row count divides by it.
        cells.columns =
            std::max(1, static_cast<int>((innerWidth + gap.x + k_Slack) / std::max(1.0f, cells.size.x + gap.x)));
    }
    // Has to follow the width, because an item's preferred height depends on it.
    if (cells.size.y < 0) {
        cells.size.y = 0;
        ForEachItem([&](Widget& item) { cells.size.y = std::max(cells.size.y, item.PreferredHeight(cells.size.x)); });
    }
    // Rounds up, so 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    cells.rows = (ItemCount() + cells.columns - 1) / cells.columns;
    return cells;
}

float Grid::ContentWidth() {
    const float cellWidth = cell.value.x >= 0 ? cell.value.x : WidestItem();
    // Without a number of columns the grid asks for enough width to put all items in one row.
    return Span(columns > 0 ? columns : ItemCount(), cellWidth, gap.x) + padding.Total().x;
}

float Grid::ContentHeight(float atWidth) {
    const Cells cells = Divide(atWidth - padding.Total().x);
    return Span(cells.rows, cells.size.y, gap.y) + padding.Total().y;
}

void Grid::Arrange(const Rect& rect) {
    const Rect inner = padding.Shrink(rect);
    const Cells cells = Divide(inner.Size().x);
    const Vec2 spare =
        inner.Size() - Vec2(Span(cells.columns, cells.size.x, gap.x), Span(cells.rows, cells.size.y, gap.y));
    // The lower left corner of the top left cell. Since y points up, further rows are reached by
    // negative steps.
    const Vec2 first(inner.min.x + spare.x * LeadingShare(align),
                     inner.max.y - spare.y * LeadingShare(valign) - cells.size.y);
    int index = 0;
    ForEachItem([&](Widget& item) {
        const int row = index / cells.columns;
        const Vec2 corner = first + Vec2(index % cells.columns, -row) * (cells.size + gap);
        const Vec2 fixed = item.FixedSize();
        const Vec2 size(fixed.x >= 0 ? fixed.x : cells.size.x, fixed.y >= 0 ? fixed.y : cells.size.y);
        // An item with a fixed size keeps it and is centred in its cell, even where it is larger
        // than the cell.
        item.PlaceIn(Rect::Around(corner + cells.size * 0.5f, size));
        ++index;
    });
}
