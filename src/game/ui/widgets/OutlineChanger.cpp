/*
 * Writes colour and width into the renderer's look on enabling, and width 0 on disabling.
 */
#include "game/ui/widgets/OutlineChanger.h"

#include "engine/render/SpriteRenderer.h"

DEFINE_COMPONENT(OutlineChanger)

void OutlineChanger::OnEnabled() {
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    renderer->look.outlineColor = _ColorX;
    // At least 1 wide: at 0.007 a sprite 200 wide gets 1.4, and one 100 wide gets 1 instead of
    // 0.7.
    renderer->look.outlineWidth = renderer->sprite ? std::max(1.0f, _OutLineSpread * renderer->sprite->size.x) : 0;
}

void OutlineChanger::OnDisabled() {
    Get<SpriteRenderer>()->look.outlineWidth = 0;
}
