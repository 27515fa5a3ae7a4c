/*
 * Keeps a TextLayout in step with the markup text, the style and the current language. Style and
 * id changes only mark it stale and, if the size may depend on them, invalidate the widget;
 * Refresh does the work when something next reads or draws the text. Methods that use m_Layout for
 * measuring or drawing therefore refresh it first, directly or through GetText.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/text/Fonts.h"

DEFINE_COMPONENT(Text)

namespace {
// A local static exists from its first use, whatever the order in which other statics are set up.
Text::Lookup& TheLookup() {
    static Text::Lookup lookup;
    return lookup;
}

// A lone "@" is ordinary text.
bool IsId(std::string_view text) {
    return text.size() > 1 && text.front() == '@';
}

// One ancestor with no opacity is enough to hide the text.
bool IsFadedOut(const Widget* widget) {
    return widget && (widget->opacity <= 0 || IsFadedOut(widget->ParentWidget()));
}
}  // namespace

void Text::SetLookup(Lookup lookup) {
    TheLookup() = std::move(lookup);
}

void Text::ReloadAll() {
    for (const Ref<Text>& label : World::FindAll<Text>(Search::All)) label->Restyle();
}

const std::string& Text::GetText() {
    Refresh();
    return m_Layout.text();
}

void Text::SetText(std::string_view newText) {
    // Cleared even when the shown text is the same, or a later Refresh would bring the markup or
    // translated text back.
    text.clear();
    if (m_Layout.text() == newText) return;
    m_Layout.SetText(newText);
    ContentChanged();
}

void Text::SetTextId(std::string_view id) {
    if (id.empty()) return SetText({});
    if (IsId(text) && std::string_view(text).substr(1) == id) return;
    text.assign("@").append(id);
    Restyle();
}

void Text::SetFontSize(float newSize) {
    if (std::exchange(fontSize, newSize) != newSize) Restyle();
}

void Text::SetLineSpacing(float spacing) {
    if (std::exchange(lineSpacing, spacing) != spacing) Restyle();
}

void Text::SetBold(bool isBold) {
    if (std::exchange(bold, isBold) != isBold) Restyle();
}

void Text::Restyle() {
    m_IsStale = true;
    ContentChanged();
}

void Text::ContentChanged() {
    const Vec2 fixed = FixedSize();
    // With both sides fixed, the content cannot change the size, so no new layout is needed.
    if (fixed.x < 0 || fixed.y < 0) Invalidate();
}

void Text::Refresh() {
    if (!std::exchange(m_IsStale, false)) return;
    m_Layout.SetStyle({.size = fontSize,
                       .minSize = shrink ? std::min(minFontSize, fontSize) : 0,
                       .lineSpacing = lineSpacing,
                       .bold = bold,
                       .italic = italic,
                       .wrap = wrap,
                       .rich = rich,
                       .align = align,
                       .verticalAlign = valign});
    // Without a lookup the id falls through and is shown with its "@". An empty `text` matches
    // neither branch, which keeps what SetText put in the layout.
    if (IsId(text) && TheLookup()) {
        m_Layout.SetText(TheLookup()(std::string_view(text).substr(1)));
    } else if (!text.empty()) {
        m_Layout.SetText(text);
    }
}

float Text::ContentWidth() {
    Refresh();
    // The spare unit keeps rounding in the layouts above from wrapping a text that just fits.
    return m_Layout.text().empty() ? 0 : std::ceil(m_Layout.Measure().x) + 1;
}

float Text::ContentHeight(float atWidth) {
    Refresh();
    // Without wrapping the height does not depend on the width offered.
    return std::ceil(m_Layout.Measure(wrap ? atWidth : 0).y);
}

Vec2 Text::ContentSize() {
    Refresh();
    return m_Layout.text().empty() ? Vec2(0) : m_Layout.Measure();
}

bool Text::Overflows() {
    const Vec2 box = Size();
    // GetText comes first because it refreshes the layout that Overflows then checks.
    return !GetText().empty() && m_Layout.Overflows(box);
}

std::vector<std::string> Text::FindFaults() {
    std::vector<std::string> faults;
    for (const Ref<Text>& label : World::FindAll<Text>()) {
        if (!label->IsRunning() || IsFadedOut(label)) continue;
        if (label->Overflows()) {
            faults.push_back(fmt::format("{}: \"{}\" does not fit in {:.0f} x {:.0f}", label->Object().Path(),
                                         label->GetText(), label->Size().x, label->Size().y));
        }
        // Checked apart from the overflow, so one label can add two lines.
        if (const std::string missing = Fonts::MissingGlyphs(label->GetText()); !missing.empty()) {
            faults.push_back(fmt::format("{}: no font has \"{}\"", label->Object().Path(), missing));
        }
    }
    return faults;
}

void Text::Paint(DrawList& list, const WidgetPaint& paint) {
    if (GetText().empty()) return;
    m_Layout.Draw(list, Object().WorldTransform(), LaidOutRect(),
                  {.color = paint.isDisabled ? disabledColor.value_or(color) : color,
                   .outlineWidth = outline,
                   .outlineColor = outlineColor,
                   .shadowOffset = shadow,
                   .visibleCharacters = visibleCharacters});
}
