/*
 * Types a string onto the label by walking a view over it: a step takes a speed marker, a bracket
 * token, a tag or one character. Only characters cost time; the rest is taken whole without a
 * wait. TypeText also keeps a copy without speed markers in m_FinalText, which a skip shows at
 * once.
 */
#include "game/text/TypeTextComponent.h"

#include <charconv>

#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

DEFINE_COMPONENT(TypeTextComponent)

namespace {
constexpr std::string_view k_SpeedMarker = "[speed=";
constexpr float k_FallbackSpeed = 0.05f;
/// As in "[ff3d7f]".
constexpr size_t k_TokenLength = 8;

/// Removes everything up to and including `last`, or all when there is none, and gives it.
std::string_view TakeThrough(std::string_view& text, char last) {
    const std::string_view taken = text.substr(0, std::min(text.find(last), text.size() - 1) + 1);
    text.remove_prefix(taken.size());
    return taken;
}

float SpeedOf(std::string_view marker) {
    float speed = 0;
    const char* end = marker.data() + marker.size() - 1;
    const auto result = std::from_chars(marker.data() + k_SpeedMarker.size(), end, speed);
    // The number must fill the marker up to its bracket: "[speed=0.2]" gives 0.2, while
    // "[speed=fast]" and "[speed=1s]" give 0.05.
    return result.ec == std::errc() && result.ptr == end ? speed : k_FallbackSpeed;
}

bool StartsWithMarker(std::string_view text) {
    return text.starts_with(k_SpeedMarker) && text.find(']') != std::string_view::npos;
}

std::string WithoutMarkers(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (StartsWithMarker(text)) {
            TakeThrough(text, ']');
        } else {
            AppendUtf8(plain, TakeUtf8Character(text));
        }
    }
    return plain;
}

/// The name of the tag, opening or closing, that the text starts with; else the empty text.
std::string_view TagAtStart(std::string_view text) {
    if (!text.starts_with('<') || text.find('>') == std::string_view::npos) return {};
    text.remove_prefix(text[1] == '/' ? 2 : 1);
    // The name ends at '=' or '>', so a color tag with a value gives "color". Names other than
    // these four are typed out as plain characters.
    const std::string_view name = text.substr(0, text.find_first_of("=>"));
    return name == "b" || name == "i" || name == "size" || name == "color" ? name : std::string_view();
}
}  // namespace

void TypeTextComponent::SetText(std::string_view text, float speed) {
    if (speed > 0) m_DefaultSpeed = speed;
    m_FinalText = WithoutMarkers(text);
    label->SetText(text);
}

void TypeTextComponent::TypeText(std::string text) {
    m_Reveal.Stop();
    m_FinalText = WithoutMarkers(text);
    // The coroutine owns the string, as its view of it has to stay valid across the waits.
    m_Reveal = StartRoutine(TypeTextCoro(std::move(text)));
}

void TypeTextComponent::SkipTypeText() {
    // Stopped first, so the reveal can neither overwrite the full text nor raise onComplete a
    // second time.
    m_Reveal.Stop();
    label->SetText(m_FinalText);
    onComplete.Raise();
}

Routine TypeTextComponent::TypeTextCoro(std::string text) {
    std::string shown, closing;
    float speed = m_DefaultSpeed;
    for (std::string_view rest = text; !rest.empty();) {
        if (StartsWithMarker(rest)) {
            speed = SpeedOf(TakeThrough(rest, ']'));
        } else if (rest.front() == '[' && rest.find(']') == k_TokenLength - 1) {
            shown += TakeThrough(rest, ']');
        } else if (const std::string_view tag = TagAtStart(rest); !tag.empty()) {
            // An open tag gets a provisional end tag behind the characters shown so far, until its
            // own end tag is reached.
            closing = rest[1] == '/' ? "" : fmt::format("</{}>", tag);
            shown += TakeThrough(rest, '>');
        } else {
            AppendUtf8(shown, TakeUtf8Character(rest));
            label->SetText(shown + closing);
            co_await RealSeconds(speed);
        }
    }
    // Cleared before the event, so a handler that starts another TypeText keeps its new handle.
    m_Reveal = {};
    onComplete.Raise();
}
