#pragma once

#include <set>

#include "engine/markup/MarkupNode.h"

/// What the elements of one file can see while it is built: its parameters, and the element that used it as a tag.
struct MarkupScope {
    using Attributes = std::vector<MarkupNode::Attribute>;

    /// The element's attributes with parameters filled in, after those of its styles.
    Attributes Resolve(const MarkupNode& node, bool expandStyles = true) const;
    std::string Substitute(std::string_view text) const;
    /// Whether `if` and `unless` let the element in.
    bool Includes(const MarkupNode& node) const;

    /// Takes the template's parameters out of the caller's attributes; throws when one without a default is missing.
    void TakeParameters(const MarkupNode& templateRoot, Attributes& given);
    static bool Declares(const MarkupNode& templateRoot, std::string_view parameter);

    int id = 0;  ///< Tells one use of a file from every other.
    std::string_view templateName;
    Attributes parameters;
    const MarkupNode* caller = nullptr;
    const MarkupScope* callerScope = nullptr;
    std::set<std::string, std::less<>>* filledSlots = nullptr;
};
