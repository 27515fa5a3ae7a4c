/*
 * Each step puts the first m_Length bytes on the label, then moves m_Length past one more
 * character, so the first step shows nothing. Typing ends when the label equals the text.
 */
#include "game/text/TypingText.h"

#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

DEFINE_COMPONENT(TypingText)

void TypingText::SetText(std::string_view newText) {
    text = newText;
    Get<Text>()->SetText({});
    m_Length = 0;
    m_IsTyping = true;
}

void TypingText::OnFrame() {
    if (!m_IsTyping) return;
    const Ref<Text> label = Get<Text>();
    m_IsTyping = label->GetText() != text;
    m_Elapsed += m_IsTyping ? Time::Delta() : 0;
    if (!m_IsTyping || m_Elapsed < speed) return;

    m_Elapsed = 0;
    // The public text may have become shorter since the last step, and substr throws past its end.
    m_Length = std::min(m_Length, text.size());
    label->SetText(std::string_view(text).substr(0, m_Length));
    std::string_view rest = std::string_view(text).substr(m_Length);
    if (!rest.empty()) TakeUtf8Character(rest);
    m_Length = text.size() - rest.size();
}
