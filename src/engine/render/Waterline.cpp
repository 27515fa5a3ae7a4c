/*
 * Draws its group through a clip rectangle that starts at the level and ends 100 units up and
 * sideways.
 */
#include "engine/render/Waterline.h"

#include "engine/render/DrawList.h"

DEFINE_COMPONENT(Waterline)

void Waterline::Draw(DrawList& list) {
    constexpr float k_BeyondAnyFigure = 100;
    const DrawList::Scope scope(list);
    list.Clip(Object().WorldTransform(), {{-k_BeyondAnyFigure, level}, Vec2(k_BeyondAnyFigure)});
    SortingGroup::Draw(list);
}
