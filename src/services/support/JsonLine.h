#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Builds one JSON object on one line, with its keys in the order they were added.
class JsonLine {
public:
    /// `Spaced` puts a blank after each colon and comma.
    enum class Style { Compact, Spaced };

    explicit JsonLine(Style style = Style::Compact) : m_Style(style) {}

    JsonLine& Add(std::string_view key, std::string_view text);
    JsonLine& Add(std::string_view key, std::integral auto number) { return AddJson(key, std::to_string(number)); }
    /// A number that is not finite becomes null.
    JsonLine& Add(std::string_view key, float number);
    JsonLine& Add(std::string_view key, double number);

    template <class Value>
    JsonLine& Add(std::string_view key, const std::optional<Value>& value) {
        return value ? Add(key, *value) : AddJson(key, "null");
    }

    /// Each item gives its object through `ToJson()`.
    template <class Item>
    JsonLine& Add(std::string_view key, const std::vector<Item>& items) {
        std::string list;
        for (const Item& item : items) list += (list.empty() ? "" : ",") + item.ToJson().text();
        return AddJson(key, "[" + list + "]");
    }

    /// `json` goes in as it is.
    JsonLine& AddJson(std::string_view key, std::string_view json);

    std::string text() const { return "{" + m_Pairs + "}"; }

private:
    Style m_Style;
    std::string m_Pairs;
};
