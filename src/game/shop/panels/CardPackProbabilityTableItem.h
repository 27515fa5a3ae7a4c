#pragma once

#include "engine/scene/Component.h"

class ImageProgressBar;
class Text;

/// One grade's line of a pack's odds: its stars and its chance.
class CardPackProbabilityTableItem : public Component {
public:
    Ref<ImageProgressBar> stars;
    Ref<Text> text;

    /// A chance of 0 or less hides the line.
    void Init(int starCount, double probability);

    COMPONENT(CardPackProbabilityTableItem, Component, FIELDS(stars, text))
};
