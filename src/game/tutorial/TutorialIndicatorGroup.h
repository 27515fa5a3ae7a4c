#pragma once

#include "engine/scene/Component.h"

class Text;

/// What a button guide draws over the screen. The guided control is lifted into it, above the dim and below the arrow.
class TutorialIndicatorGroup : public Component {
public:
    Ref<SceneObject> indicator;
    /// Its parent is hidden when there is nothing to say.
    Ref<Text> guideText;
    /// Shuts out everything but the guided control. It is clear when a popup that holds the control dims already.
    Ref<SceneObject> dim;

    void PointAt(Vec2 position, bool flipArrow, std::string_view text, bool dims = true);

    COMPONENT(TutorialIndicatorGroup, Component, FIELDS(indicator), OPTIONAL(guideText, dim))
};
