#pragma once

#include <vector>

#include "tools/check_content/Content.h"
#include "tools/check_content/Findings.h"

class SceneObject;

/// One check. Defining it at namespace scope, in a source file of its own in this folder, is all it takes:
///
///     const ContentCheck k_Check([](const Content& content, Findings& findings) { ... });
template <class... Subject>
class Check {
public:
    using Function = void (*)(const Content& content, Findings& findings, Subject... subject);

    explicit Check(Function function) { Registered().push_back(function); }

    /// A check that throws has found a fault at `location`.
    static void RunAll(std::string_view location, const Content& content, Findings& findings, Subject... subject) {
        for (const Function function : Registered()) {
            findings.Attempt(location, [&] { function(content, findings, subject...); });
        }
    }

private:
    static std::vector<Function>& Registered() {
        static std::vector<Function> functions;
        return functions;
    }
};

/// Runs once, with every pack mounted and GameData parsed.
using ContentCheck = Check<>;

// The next two see every scene and template, with only those packs mounted that the game has when it uses them.

/// Sees each object and its "file:line". Its fields are set and its references bound, but no callback has run.
using ObjectCheck = Check<const std::string&, SceneObject&>;

/// Sees the "file:line", the name and the value of each attribute that sets a field.
using AttributeCheck = Check<const std::string&, std::string_view, std::string_view>;
