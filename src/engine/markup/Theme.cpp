/*
 * Looks up colours and styles by tag and name among the direct children of the theme roots. Both
 * lookups share one cache of parsed themes, rebuilt when the asset version changes, so a style
 * pointer must not be kept across such a change.
 */
#include "engine/markup/Theme.h"

#include "engine/assets/Assets.h"
#include "engine/core/Parse.h"
#include "engine/markup/MarkupNode.h"

namespace {
const MarkupNode* FindInThemes(std::string_view tag, std::string_view name) {
    static std::vector<std::shared_ptr<const MarkupNode>> themes;
    static int version = -1;
    if (version != Assets::Version()) {
        themes.clear();
        for (const AssetEntry* entry : Assets::Entries("theme")) themes.push_back(MarkupNode::Of(*entry));
        // Set last, so that a theme that throws while loading is tried again on the next lookup.
        version = Assets::Version();
    }
    for (const auto& theme : themes) {
        for (const MarkupNode& node : theme->children) {
            // The first match wins, in the order of the entries.
            if (node.tag == tag && node.Get("name") == name) return &node;
        }
    }
    return nullptr;
}
}  // namespace

std::optional<Color> Theme::FindColor(std::string_view name) {
    const MarkupNode* node = FindInThemes("Color", name);
    if (!node) return std::nullopt;
    return node->Blame([node] {
        // Only literal values, so that colours cannot name each other in a circle.
        if (!node->Get("value").starts_with('#')) node->Fail("a theme colour needs value=\"#...\"");
        return Parse<Color>(node->Get("value"));
    });
}

const MarkupNode* Theme::FindStyle(std::string_view name) {
    return FindInThemes("Style", name);
}
