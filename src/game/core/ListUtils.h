#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/os/Random.h"

/// The elements that pass the test, in order.
template <class T, class Predicate>
std::vector<T> Filtered(const std::vector<T>& list, Predicate predict) {
    std::vector<T> passed;
    for (const T& element : list) {
        if (predict(element)) passed.push_back(element);
    }
    return passed;
}

/// Nothing for an empty list.
template <class T>
std::optional<T> RandomChoice(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return Random::Game().Pick(list);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (size_t count = list.size(); count > 1; --count) {
        std::swap(list[static_cast<size_t>(Random::Game().Range(0, static_cast<int>(count)))], list[count - 1]);
    }
}

bool Contains(const auto& list, const auto& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Appends the value unless the list holds it already, and says whether it did.
template <class T>
bool AddOnce(std::vector<T>& list, const auto& value) {
    if (Contains(list, value)) return false;
    list.emplace_back(value);
    return true;
}

/// Says whether there was one to remove.
template <class T>
bool RemoveFirst(std::vector<T>& list, const auto& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}
