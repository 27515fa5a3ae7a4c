#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

// The names of an enum class's values from 0 to 47, taken from the compiler, so that content can spell them.

namespace detail {
template <auto Value>
constexpr std::string_view EnumValueName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(":) ") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class E, int... Values>
constexpr auto EnumNameTable(std::integer_sequence<int, Values...>) {
    return std::array{EnumValueName<static_cast<E>(Values)>()...};
}

/// Throws std::invalid_argument, listing the names, when the text is none of them.
int ParseEnumIndex(std::string_view text, std::span<const std::string_view> names);
}  // namespace detail

template <class E>
inline constexpr auto k_EnumNames = detail::EnumNameTable<E>(std::make_integer_sequence<int, 48>());

/// The value's name, or the empty text when it has none.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < k_EnumNames<E>.size() ? k_EnumNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (size_t index = 0; index < k_EnumNames<E>.size(); ++index) {
        if (!name.empty() && k_EnumNames<E>[index] == name) return static_cast<E>(index);
    }
    return std::nullopt;
}

/// Content may spell a value in any case, with dashes between its words: "top-left" is TopLeft.
template <class E>
    requires std::is_enum_v<E>
void ParseValue(std::string_view text, E& value) {
    value = static_cast<E>(detail::ParseEnumIndex(text, k_EnumNames<E>));
}
