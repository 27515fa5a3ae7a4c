/*
 * Turns the raw attributes of an element into the final ones for one use of a template.
 * TakeParameters has to run before the rest, because it fills `parameters`, where Substitute looks
 * names up; Resolve and Includes both read their text through Substitute. Styles are laid down
 * before the element's own attributes, so the element has the last word.
 */
#include "engine/markup/MarkupScope.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Parse.h"
#include "engine/markup/Theme.h"

namespace {
constexpr int k_MaxStyleNesting = 8;

// Removes and appends, so a name occurs only once and a value that is set again moves to the end.
void Set(MarkupScope::Attributes& attributes, const std::string& name, std::string value) {
    std::erase_if(attributes, [&](const auto& attribute) { return attribute.name == name; });
    attributes.push_back({name, std::move(value)});
}

void AddStyles(MarkupScope::Attributes& attributes, std::string_view names, int nesting) {
    // A style without a base still makes one more call, so a chain of eight styles passes and a
    // ninth throws.
    if (nesting > k_MaxStyleNesting) throw std::invalid_argument("styles build on each other in a circle");
    for (const std::string_view name : SplitWords(names)) {
        const MarkupNode* style = Theme::FindStyle(name);
        if (!style) throw std::invalid_argument(fmt::format("the theme has no style \"{}\"", name));
        // The base goes in first so that the style's own attributes override it. In the same way a
        // later name in the list overrides an earlier one.
        AddStyles(attributes, style->Get("style"), nesting + 1);
        for (const auto& [key, value] : style->attributes) {
            if (key != "name" && key != "style") Set(attributes, key, value);
        }
    }
}

std::string_view ParameterName(std::string_view declaration) {
    return declaration.substr(0, declaration.find('='));
}
}  // namespace

MarkupScope::Attributes MarkupScope::Resolve(const MarkupNode& node, bool expandStyles) const {
    Attributes resolved;
    if (expandStyles) AddStyles(resolved, Substitute(node.Get("style")), 0);
    for (const auto& [name, text] : node.attributes) {
        if (name == "if" || name == "unless" || name == "slot" || name == "params") continue;
        if (name == "style" && expandStyles) continue;
        // An empty result is not stored, so it cannot blank out a value that a style has set.
        if (std::string value = Substitute(text); !value.empty()) Set(resolved, name, std::move(value));
    }
    return resolved;
}

// With x = 1, "a{x}b" becomes "a1b". Inserted values are not scanned again, so braces in them
// stay. An unknown name or a missing '}' keeps its brace, and the search goes on one character
// later.
std::string MarkupScope::Substitute(std::string_view text) const {
    std::string result;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::string_view name = text.substr(open + 1, text.find('}', open) - open - 1);
        const auto parameter = std::ranges::find(parameters, name, &MarkupNode::Attribute::name);
        const bool isParameter = parameter != parameters.end() && open + name.size() + 1 < text.size();
        result.append(text.substr(0, open)).append(isParameter ? parameter->value : "{");
        text.remove_prefix(open + (isParameter ? name.size() + 2 : 1));
    }
    return result.append(text);
}

bool MarkupScope::Includes(const MarkupNode& node) const {
    const auto holds = [this](std::string_view condition) {
        const std::string value = Substitute(condition);
        // Any other text lets the condition hold, even "0".
        return !value.empty() && value != "false";
    };
    return holds(node.Get("if", "true")) && !holds(node.Get("unless"));
}

void MarkupScope::TakeParameters(const MarkupNode& templateRoot, Attributes& given) {
    for (const std::string_view declaration : SplitWords(templateRoot.Get("params"))) {
        const std::string_view name = ParameterName(declaration);
        if (const auto found = std::ranges::find(given, name, &MarkupNode::Attribute::name); found != given.end()) {
            parameters.push_back(std::move(*found));
            given.erase(found);
        } else if (name != declaration) {
            // "size=3" gives the default "3", and "size=" an empty one; only a bare "size" makes
            // the parameter compulsory.
            parameters.push_back({std::string(name), std::string(declaration.substr(name.size() + 1))});
        } else {
            throw std::invalid_argument(fmt::format("<{}> needs \"{}\"", templateName, name));
        }
    }
}

bool MarkupScope::Declares(const MarkupNode& templateRoot, std::string_view parameter) {
    return std::ranges::count(SplitWords(templateRoot.Get("params")), parameter, ParameterName) > 0;
}
