/*
 * Turns faults into lines of the form "location: message" and keeps them in one ordered set, so
 * the report comes out sorted, whichever check ran first.
 */
#include "tools/check_content/Findings.h"

#include <fmt/format.h>

#include "engine/core/Parse.h"
#include "engine/markup/MarkupNode.h"

void Findings::Add(std::string_view location, std::string_view message) {
    m_All.insert(fmt::format("{}: {}", location, message));
}

void Findings::AddLocated(std::string_view messages) {
    for (const std::string_view message : SplitWords(messages, "\n")) m_All.emplace(message);
}

void Findings::AddThrown(std::string_view location, const std::exception& fault) {
    // A ContentError may hold several lines, each with its own place, so its text is split, and
    // the caller's location is used just for other exceptions.
    if (dynamic_cast<const ContentError*>(&fault)) {
        AddLocated(fault.what());
    } else {
        Add(location, fault.what());
    }
}
