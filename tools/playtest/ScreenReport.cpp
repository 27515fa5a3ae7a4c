/*
 * Puts the scene into words, either as an indented tree or as a short list of what can be tapped
 * and read. `Branches` goes through siblings and describes the children before it decides on their
 * parent, so a plain container stays only when something below it does. `Describe` joins name,
 * components and content, and ends with a place or with the reason why the object is hidden.
 * Visibility and reach come from `Objects`, so the report judges them as a press by name does.
 */
#include "tools/playtest/ScreenReport.h"

#include <algorithm>
#include <map>

#include <fmt/ranges.h>

#include "engine/input/HitBox.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tools/playtest/Objects.h"

namespace {

using Detail = ScreenReport::Detail;

/// Of siblings with one name, such as pooled units.
constexpr int k_NamesakesShown = 6;
// Counts entries, not characters.
constexpr size_t k_LongestSummary = 40;

// Looks at the object alone, not at its parents, so the label inside a button does not count as a
// second thing to tap.
bool TakesTaps(const SceneObject& object) {
    return object.GetPointer<PointerHandler>() || object.GetPointer<HitBox>();
}

std::string Quoted(const std::string& text) {
    // The debug format escapes quotation marks and line breaks, which keeps a text of several
    // lines on one line of the report.
    return fmt::format("{:?}", text);
}

/// Pictures and layouts only dress the things that matter.
bool IsDressing(const Component& component) {
    return dynamic_cast<const Widget*>(&component) || dynamic_cast<const SpriteRenderer*>(&component);
}

bool IsEssential(const SceneObject& object) {
    // `Text` is asked for separately, so that an object with nothing but widgets still matters
    // when one of them is a text. An object without components is not essential, because `all_of`
    // is true for an empty list.
    return object.GetPointer<Text>() ||
           !std::ranges::all_of(object.Components(), [](const auto& component) { return IsDressing(*component); });
}

std::string ComponentsOf(const SceneObject& object) {
    std::vector<std::string> names;
    for (const auto& component : object.Components()) {
        const std::string_view name = component->Type().name;
        // Leaves out what the name already says: an object `Shop` with an enabled `Shop` component
        // gets no brackets, but a disabled one shows as `[Shop(off)]`.
        if (name == "Widget" || (name == object.Name() && component->IsEnabled())) continue;
        names.push_back(fmt::format("{}{}", name, component->IsEnabled() ? "" : "(off)"));
    }
    return names.empty() ? "" : fmt::format(" [{}]", fmt::join(names, " "));
}

std::string PlaceOf(const SceneObject& object) {
    Widget* widget = Widget::Of(object);
    const Vec2 center = View::ToPixel(widget ? widget->ScreenRect().Center() : Objects::ScreenCenter(object));
    const std::string place = fmt::format(" at {:.0f} {:.0f}", center.x, center.y);
    if (!widget) return place;
    // Canvas units become pixels here, to match the place.
    const Vec2 size = widget->ScreenRect().Size() * View::pixelsPerUnit();
    // This is the widget's own opacity, without that of the parents.
    const std::string opacity = widget->opacity < 1 ? fmt::format(" opacity {:.2f}", widget->opacity) : "";
    return fmt::format("{} size {:.0f}x{:.0f}{}", place, size.x, size.y, opacity);
}

std::string ContentOf(const SceneObject& object) {
    std::string content;
    if (Text* text = object.GetPointer<Text>()) {
        // The text appears with its tags, unlike in `Summary`. Overflow is asked about only while
        // the component is running.
        content += " " + Quoted(text->GetText()) + (text->IsRunning() && text->Overflows() ? " OVERFLOWS" : "");
    }
    if (const Image* image = object.GetPointer<Image>(); image && image->sprite) {
        content += " " + image->sprite->name + (image->fill < 1 ? fmt::format(" fill {:.2f}", image->fill) : "");
    }
    if (const auto* renderer = object.GetPointer<SpriteRenderer>(); renderer && renderer->sprite) {
        content += fmt::format(" {} on {} {}", renderer->sprite->name, renderer->layer.name(), renderer->order);
    }
    if (const Toggle* toggle = object.GetPointer<Toggle>()) content += toggle->IsOn() ? " on" : " off";
    return content;
}

std::string Describe(const SceneObject& object) {
    const std::string line = object.Name() + ComponentsOf(object) + ContentOf(object);
    if (const auto reason = Objects::WhyHidden(object)) {
        // Under a hidden parent the reason is left out, or every descendant would repeat it. An
        // object that is itself inactive still says so, since it would stay hidden if the parent
        // appeared.
        const bool isInherited = object.Parent() && !Objects::IsVisible(*object.Parent()) && object.IsActive();
        return isInherited ? line : fmt::format("{} (hidden: {})", line, *reason);
    }
    // The hit test is made only for objects that take taps themselves; for others an obstacle
    // means nothing.
    const std::string obstacle = TakesTaps(object) ? Objects::ReachOf(object).obstacle : "";
    return line + PlaceOf(object) + (obstacle.empty() ? "" : fmt::format(" (no tap: {})", obstacle));
}

std::string Branches(std::span<SceneObject* const> objects, Detail detail, int depth) {
    std::string lines;
    std::map<std::string, int> namesakes;
    for (const SceneObject* object : objects) {
        const bool showsAll = detail == Detail::Everything;
        // In the short form an inactive object drops out with its whole subtree, before any work
        // is done on it.
        if (!showsAll && !object->IsActive()) continue;
        const std::string below = Branches(object->Children(), detail, depth + 1);
        if (!showsAll && below.empty() && !(IsEssential(*object) && Objects::IsVisible(*object))) continue;
        // Only objects that passed the tests above are counted. Widgets are printed even past the
        // limit, since each may matter to a script.
        if (++namesakes[object->Name()] > k_NamesakesShown && !Widget::Of(*object)) continue;
        lines += fmt::format("{:{}}{}\n{}", "", depth * 2, Describe(*object), below);
    }
    for (const auto& [name, count] : namesakes) {
        const auto isWorldObject = [&](auto* object) { return object->Name() == name && !Widget::Of(*object); };
        // Of nine world objects named `Unit`, six are printed and this line adds "and 3 more
        // Unit". It is skipped where only widgets share the name, because none of those were left
        // out.
        if (count > k_NamesakesShown && std::ranges::any_of(objects, isWorldObject)) {
            lines += fmt::format("{:{}}and {} more {}\n", "", depth * 2, count - k_NamesakesShown, name);
        }
    }
    return lines;
}

std::string Listed(std::vector<std::string> items) {
    if (items.empty()) return "nothing";
    // With 45 entries, 40 remain and "..." follows. The list is taken by value, so the caller's
    // own is not shortened.
    if (items.size() > k_LongestSummary) {
        items.resize(k_LongestSummary);
        items.emplace_back("...");
    }
    return fmt::to_string(fmt::join(items, " "));
}

}  // namespace

std::string ScreenReport::Tree(std::span<SceneObject* const> roots, Detail detail) {
    return Branches(roots, detail, 0);
}

std::string ScreenReport::Summary() {
    std::vector<std::string> tappable;
    std::vector<std::string> readable;
    for (const SceneObject* object : Objects::All()) {
        if (!Objects::IsVisible(*object)) continue;
        if (TakesTaps(*object) && Objects::ReachOf(*object).point) tappable.push_back(object->Name());
        // Only objects with a `Text` of their own are asked. `TextOf` also looks below an object,
        // so a button would otherwise repeat the words of its label.
        const std::string text = object->GetPointer<Text>() ? Objects::TextOf(*object).value_or("") : "";
        if (!text.empty()) readable.push_back(Quoted(text));
    }
    return fmt::format("  can be tapped: {}\n  can be read: {}\n", Listed(tappable), Listed(readable));
}
