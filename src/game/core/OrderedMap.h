#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

/// A map with text or whole-number keys that is walked in the order in which the keys were added.
/// Adding or erasing an entry leaves references and iterators to the other entries valid.
template <class Key, class Value>
class OrderedMap {
    static constexpr bool k_HasTextKeys = std::is_same_v<Key, std::string>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;
    using KeyView = std::conditional_t<k_HasTextKeys, std::string_view, Key>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Add(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_Entries.swap(other.m_Entries);
        m_Index.swap(other.m_Index);
        return *this;
    }
    ~OrderedMap() = default;

    /// Throws std::out_of_range, naming the key, when it is missing.
    Value& at(KeyView key) { return Entry(key)->second; }
    const Value& at(KeyView key) const { return Entry(key)->second; }
    /// Adds a default value at the end when the key is missing.
    Value& operator[](KeyView key) {
        if (!contains(key)) Add(key, Value());
        return at(key);
    }
    /// A copy of the value, or the fallback (null, for a row) when the key is missing.
    Value GetOrDefault(KeyView key, Value fallback = Value()) const {
        const auto entry = find(key);
        return entry == end() ? std::move(fallback) : entry->second;
    }
    iterator find(KeyView key) {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? end() : found->second;
    }
    const_iterator find(KeyView key) const {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? end() : const_iterator(found->second);
    }
    bool contains(KeyView key) const { return m_Index.contains(key); }

    /// Appends an entry. Changes nothing and gives false when the key is there already.
    bool Add(KeyView key, Value value) {
        if (contains(key)) return false;
        const auto entry = m_Entries.emplace(m_Entries.end(), Key(key), std::move(value));
        m_Index.emplace(entry->first, entry);
        return true;
    }
    /// Gives false when the key is missing.
    bool erase(KeyView key) {
        const auto entry = find(key);
        if (entry == end()) return false;
        m_Index.erase(key);
        m_Entries.erase(entry);
        return true;
    }
    void clear() {
        m_Index.clear();
        m_Entries.clear();
    }

    std::vector<Key> keys() const {
        std::vector<Key> result;
        result.reserve(size());
        for (const auto& entry : m_Entries) result.push_back(entry.first);
        return result;
    }
    const value_type& front() const { return m_Entries.front(); }
    const value_type& back() const { return m_Entries.back(); }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.m_Entries == b.m_Entries; }

private:
    iterator Entry(KeyView key) const {
        const auto found = m_Index.find(key);
        if (found != m_Index.end()) return found->second;
        if constexpr (k_HasTextKeys) {
            throw std::out_of_range("No entry with the id \"" + std::string(key) + '"');
        } else {
            throw std::out_of_range("No entry with the key " + std::to_string(key));
        }
    }

    std::list<value_type> m_Entries;
    /// Text keys are views of the keys in m_Entries, whose nodes never move.
    std::unordered_map<KeyView, iterator> m_Index;
};
