#pragma once

#include <optional>

#include "engine/core/Math.h"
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

    /// The note stands at the top, or beside the control when the frame of the popup that holds it reaches up there,
    /// where the note would hide the popup's title: towards the middle of the screen, or on the control's other side
    /// from the arrow when asked.
    void PointAt(Vec2 position, bool flipArrow, std::string_view text, bool dims = true,
                 std::optional<Rect> popupFrame = std::nullopt, bool noteAwayFromArrow = false);

    COMPONENT(TutorialIndicatorGroup, Component, FIELDS(indicator), OPTIONAL(guideText, dim))

private:
    void PlaceNote(Vec2 position, bool flipArrow, const std::optional<Rect>& popupFrame, bool awayFromArrow);

    std::optional<Vec2> m_NoteHome;
};
