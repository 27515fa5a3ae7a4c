/*
 * Fills in the label's text; the inherited OnEnabled fires the animation's trigger.
 */
#include "game/ui/widgets/SetSimpleAnimatorAndText.h"

#include "engine/ui/Text.h"

DEFINE_COMPONENT(SetSimpleAnimatorAndText)

void SetSimpleAnimatorAndText::Init(std::string_view text) {
    Object().GetInChildren<Text>(Search::All)->SetText(text);
}
