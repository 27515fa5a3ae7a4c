#pragma once

#include "engine/scene/Component.h"

/// Reveals a text on the label of its object, a character at a time, in game time.
class TypingText : public Component {
public:
    /// In markup: `TypingText.text`.
    std::string text;
    /// Seconds a step.
    float speed = 0.03f;

    void SetText(std::string_view newText);

    COMPONENT(TypingText, Component, FIELDS(text, speed))

protected:
    void OnFrame() override;

private:
    /// In bytes.
    size_t m_Length = 0;
    float m_Elapsed = 0;
    bool m_IsTyping = false;
};
