/*
 * Registers two rising-text components and passes a sum's text to its widget.
 */
#include "game/hud/effects/FloatingTexts.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

DEFINE_COMPONENT(CoinEarnTextEffect)
DEFINE_COMPONENT(HeroEffectUp)

void CoinEarnTextEffect::SetText(std::string_view text) {
    coinText->SetText(text);
}
