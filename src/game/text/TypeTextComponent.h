#pragma once

#include "engine/scene/Component.h"

class Text;

/// Reveals a text in real time, keeping its rich-text tags whole. "[speed=0.2]" inside the text changes the seconds
/// that each character takes.
class TypeTextComponent : public Component {
public:
    Ref<Text> label;
    Event<> onComplete;

    /// Shows the text at once. A speed above 0 becomes the default.
    void SetText(std::string_view text, float speed = -1);
    /// Starts revealing the text, in place of any reveal that is running.
    void TypeText(std::string text);
    void SkipTypeText();
    bool IsSkippable() const { return m_Reveal.IsRunning(); }

    COMPONENT(TypeTextComponent, Component, FIELDS(label, onComplete), ACTIONS(SkipTypeText))

private:
    Routine TypeTextCoro(std::string text);

    float m_DefaultSpeed = 0.05f;
    std::string m_FinalText;
    RoutineHandle m_Reveal;
};
