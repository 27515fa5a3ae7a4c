#include "engine/render/SortingGroup.h"

#include <algorithm>
#include <tuple>

#include "engine/render/DrawList.h"

DEFINE_COMPONENT(SortingGroup)

void SortingGroup::Draw(DrawList& list) {
    if (color.a <= 0) return;

    // Height plays no part here, or limbs would change places as they swing.
    std::ranges::sort(members(), {}, [](const Drawable* part) {
        return std::tuple(part->layer.rank(), part->order, -part->Object().Depth(), part->m_Serial);
    });

    const DrawList::Scope scope(list);
    list.Tint(color);
    list.ApplyLook(look);
    for (Drawable* part : members()) part->Draw(list);
}
