/*
 * Measures and places children in a line from left to right. Share divides the inner width once
 * for both ContentHeight and Arrange, so heights are measured at the widths the children will get.
 * ContentWidth works the other way and finds the width at which no child has to give way.
 */
#include "engine/ui/Row.h"

DEFINE_COMPONENT(Row)

/// How a width is divided between the children.
struct Row::Shares {
    float perGrow = 0;
    /// Below 1 when the children without a width have to give way.
    float squeeze = 1;
    // Stays 0 when a child grows, as the growing ones use it up. Negative when the rigid widths
    // alone are too wide.
    float spare = 0;

    float WidthOf(Widget& item) const {
        if (item.Grow() > 0) return item.Grow() * perGrow;
        return item.PreferredWidth() * (item.FixedSize().x < 0 ? squeeze : 1);
    }
};

// Sorts the widths into rigid, soft (no fixed width) and growing. With a gap of 10, a fixed child
// of 100 and soft ones of 150 and 100 in a width of 300, rigid is 120 and room 180, so squeeze is
// 180 / 250 = 0.72 and the soft children get 108 and 72.
Row::Shares Row::Share(float innerWidth) const {
    // Every child adds a gap, so starting one gap short leaves gaps only between them.
    float rigid = -gap.x, soft = 0, softGrowing = 0, growth = 0;
    ForEachItem([&](Widget& item) {
        rigid += gap.x + item.Margin().Total().x;
        growth += item.Grow();
        const bool isSoft = item.FixedSize().x < 0;
        if (item.Grow() <= 0) {
            (isSoft ? soft : rigid) += item.PreferredWidth();
        } else if (isSoft) {
            softGrowing += item.PreferredWidth();
        }
    });
    const float room = innerWidth - rigid;
    // Growing children make do with the rest, but are not left with less than a third while they need it.
    const float softRoom = std::max(0.0f, room - std::min(softGrowing, room / 3));
    const float squeeze = soft > softRoom ? softRoom / soft : 1;
    const float spare = room - soft * squeeze;
    if (growth > 0) return {.perGrow = std::max(0.0f, spare) / growth, .squeeze = squeeze};
    return {.squeeze = squeeze, .spare = spare};
}

float Row::ContentWidth() {
    float total = 0, growth = 0, perGrow = 0;
    ForEachItem([&](Widget& item) {
        total += gap.x + item.Margin().Total().x + (item.Grow() > 0 ? 0 : item.PreferredWidth());
        growth += item.Grow();
        // The neediest child sets the rate: preferring 50 at grow 1 and 60 at grow 2 gives 50 per
        // unit, 150 in all.
        if (item.Grow() > 0) perGrow = std::max(perGrow, item.PreferredWidth() / item.Grow());
    });
    return std::max(0.0f, total + growth * perGrow - gap.x) + padding.Total().x;
}

float Row::ContentHeight(float atWidth) {
    const Shares shares = Share(atWidth - padding.Total().x);
    float tallest = 0;
    ForEachItem([&](Widget& item) {
        tallest = std::max(tallest, item.PreferredHeight(shares.WidthOf(item)) + item.Margin().Total().y);
    });
    return tallest + padding.Total().y;
}

void Row::Arrange(const Rect& rect) {
    const Rect inner = padding.Shrink(rect);
    const Shares shares = Share(inner.Size().x);
    // A single child has no gap to widen, so Spread centers it through LeadingShare.
    const int gaps = align == Align::Spread ? ItemCount() - 1 : 0;
    const float step = gap.x + (gaps > 0 ? shares.spare / static_cast<float>(gaps) : 0);
    float x = inner.min.x + (gaps > 0 ? 0 : shares.spare * LeadingShare(align));

    ForEachItem([&](Widget& item) {
        const Rect lane = item.Margin().Shrink(inner);
        Vec2 size(shares.WidthOf(item), lane.Size().y);
        if (item.FixedSize().y >= 0) {
            size.y = item.FixedSize().y;
        } else if (valign != Align::Stretch) {
            // A preferred height is capped by the lane; a fixed one is not.
            size.y = std::min(size.y, item.PreferredHeight(size.x));
        }
        const float top = lane.max.y - (lane.Size().y - size.y) * LeadingShare(valign);
        const Vec2 corner(x + item.Margin().left, top - size.y);
        item.PlaceIn({corner, corner + size});
        x += size.x + item.Margin().Total().x + step;
    });
}
