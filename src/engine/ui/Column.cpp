/*
 * Measures and stacks items from the top edge down, with y pointing up. Measuring and arranging
 * both take an item's width from WidthOf, so a height that depends on the width comes out the same
 * in both. Spare height goes to growing items first, and what they leave is used for alignment or
 * spreading.
 */
#include "engine/ui/Column.h"

DEFINE_COMPONENT(Column)

Column::Column() {
    align = Align::Stretch;
    valign = Align::Top;
}

// A fixed width wins, even over the room there is. Otherwise the item fills the room or, unless
// stretched, takes at most its preferred width.
float Column::WidthOf(Widget& item, float innerWidth) const {
    if (item.FixedSize().x >= 0) return item.FixedSize().x;
    const float room = innerWidth - item.Margin().Total().x;
    return align == Align::Stretch ? room : std::min(room, item.PreferredWidth());
}

float Column::ContentWidth() {
    float widest = 0;
    ForEachItem([&](Widget& item) { widest = std::max(widest, item.PreferredWidth() + item.Margin().Total().x); });
    return widest + padding.Total().x;
}

float Column::ContentHeight(float atWidth) {
    float total = 0;
    ForEachItem([&](Widget& item) {
        total += gap.y + item.PreferredHeight(WidthOf(item, atWidth - padding.Total().x)) + item.Margin().Total().y;
    });
    // One gap was counted per item, which is one too many; with no items the maximum keeps the
    // result from going negative.
    return std::max(0.0f, total - gap.y) + padding.Total().y;
}

void Column::Arrange(const Rect& rect) {
    const Rect inner = padding.Shrink(rect);
    // Starts one gap too high because the loop takes off a gap per item. With a height of 100, a
    // gap of 10 and two items of 20, 110 - 30 - 30 leaves 50.
    float spare = inner.Size().y + gap.y, growth = 0;
    ForEachItem([&](Widget& item) {
        spare -= gap.y + item.Margin().Total().y;
        if (item.Grow() <= 0) spare -= item.PreferredHeight(WidthOf(item, inner.Size().x));
        growth += item.Grow();
    });
    // Growing items use up the spare height, so it is set to 0 and alignment has nothing left to
    // shift. If the rest already overflows, they get a height of 0.
    const float perGrow = growth > 0 ? std::max(0.0f, std::exchange(spare, 0)) / growth : 0;
    const int gaps = valign == Align::Spread ? ItemCount() - 1 : 0;
    // Spreading divides the spare height among the gaps and starts at the top edge.
    const float step = gap.y + (gaps > 0 ? spare / static_cast<float>(gaps) : 0);
    float y = inner.max.y - (gaps > 0 ? 0 : spare * LeadingShare(valign));

    ForEachItem([&](Widget& item) {
        const Rect lane = item.Margin().Shrink(inner);
        const float itemWidth = WidthOf(item, inner.Size().x);
        const Vec2 size(itemWidth, item.Grow() > 0 ? item.Grow() * perGrow : item.PreferredHeight(itemWidth));
        const Vec2 corner(lane.min.x + (lane.Size().x - size.x) * LeadingShare(align), y - item.Margin().top - size.y);
        item.PlaceIn({corner, corner + size});
        y -= size.y + item.Margin().Total().y + step;
    });
}
