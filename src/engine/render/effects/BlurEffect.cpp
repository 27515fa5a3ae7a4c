/*
 * Adds a blur pass reaching amount times radius, unless that is zero.
 */
#include "engine/render/effects/BlurEffect.h"

#include "engine/render/DrawList.h"

DEFINE_COMPONENT(BlurEffect)

void BlurEffect::Draw(DrawList& list) {
    if (amount * radius > 0) list.AddScreenPass({ScreenPass::Effect::Blur, {glm::vec4(amount * radius)}});
}
