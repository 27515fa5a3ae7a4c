#pragma once

#include <set>
#include <string>
#include <string_view>

/// The faults found so far. One that is met many times, as in a template that many screens use, is kept once.
class Findings {
public:
    /// `location` is "file:line".
    void Add(std::string_view location, std::string_view message);
    /// For messages that start with their own "file:line: ", one a line.
    void AddLocated(std::string_view messages);

    /// Runs the work, and turns whatever it throws into a finding at `location`, unless that names a place itself.
    template <class Work>
    void Attempt(std::string_view location, Work&& work) {
        try {
            work();
        } catch (const std::exception& fault) {
            AddThrown(location, fault);
        }
    }

    const std::set<std::string>& all() const { return m_All; }

private:
    void AddThrown(std::string_view location, const std::exception& fault);

    std::set<std::string> m_All;
};
