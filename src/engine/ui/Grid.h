#pragma once

#include "engine/ui/Layout.h"

/// Places its children in equal cells, row by row.
class Grid : public Layout {
public:
    Grid();

    Vec2 CellSize();
    void SetCellSize(Vec2 newSize);

    COMPONENT(Grid, Layout, FIELDS(columns, cell))

protected:
    float ContentWidth() override;
    float ContentHeight(float atWidth) override;
    void Arrange(const Rect& rect) override;

private:
    struct Cells {
        Vec2 size;
        int columns, rows;
    };
    Cells Divide(float innerWidth) const;
    float WidestItem() const;

    /// With 0, as many as fit.
    int columns = 0;
    /// An automatic width divides the grid by its columns; an automatic height is that of the tallest child.
    Extent cell;
};
