#pragma once

#include <functional>

#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"

/// Shows rich text that wraps, and shrinks when it does not fit. In markup, `text="@Id"` names a translated text and
/// follows the language until code sets another.
class Text : public Widget {
public:
    using Lookup = std::function<std::string(std::string_view id)>;

    Color color;
    /// Takes the place of `color` inside a control that is switched off.
    std::optional<Color> disabledColor;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow{0};
    /// Negative shows all.
    int visibleCharacters = -1;

    const std::string& GetText();
    void SetText(std::string_view newText);
    /// Shows the translated text of that id, now and after every change of language.
    void SetTextId(std::string_view id);

    float FontSize() const { return fontSize; }
    void SetFontSize(float newSize);
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float spacing);
    bool IsBold() const { return bold; }
    void SetBold(bool isBold);
    bool Shrinks() const { return shrink; }

    /// The room that the characters take at the size in use, which can be much less than the rectangle.
    Vec2 ContentSize();
    /// Whether it sticks out of its rectangle even at its smallest size.
    bool Overflows();
    /// One line for each text on screen that overflows or has a character that no font draws.
    static std::vector<std::string> FindFaults();

    /// Installs what turns ids into texts. Without one, an id stands for itself.
    static void SetLookup(Lookup lookup);
    /// Makes every text look its id up again.
    static void ReloadAll();

    void Paint(DrawList& list, const WidgetPaint& paint) override;

    COMPONENT(Text, Widget,
              FIELDS(text, color, disabledColor, fontSize, minFontSize, shrink, lineSpacing, bold, italic, wrap, rich,
                     align, valign, outline, outlineColor, shadow),
              ACTIONS(SetText))

protected:
    float ContentWidth() override;
    float ContentHeight(float atWidth) override;
    bool HasContent() const override { return true; }

private:
    void Refresh();
    void Restyle();
    void ContentChanged();

    /// What markup asked for, or "@" and an id; empty once code has set a text.
    std::string text;
    float fontSize = 24;
    float minFontSize = 18;
    bool shrink = true;
    float lineSpacing = 1;
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    bool rich = true;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign valign = TextVerticalAlign::Middle;

    TextLayout m_Layout;
    bool m_IsStale = true;
};
