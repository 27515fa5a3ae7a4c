#pragma once

#include <string>

/// Makes a crash say which script line was running, and where in the code it happened.
class CrashReport {
public:
    /// Does nothing under the sanitizers, whose own report is better.
    static void Install();
    static void SetActivity(const std::string& activity);
};
