#pragma once

#include <algorithm>
#include <vector>

/// The running components of one kind, in the order they were added. It may be changed while it is walked:
/// what is removed is not visited, and what is added waits for the next walk.
template <class T>
class ActiveList {
public:
    void Add(T* item) {
        if (m_Holes > 64) Compact();
        m_Items.push_back(item);
    }

    void Remove(T* item) {
        const auto found = std::find(m_Items.rbegin(), m_Items.rend(), item);
        if (found == m_Items.rend()) return;
        *found = nullptr;
        ++m_Holes;
    }

    size_t Size() const { return m_Items.size() - m_Holes; }

    /// The visitor must not throw; wrap game callbacks in Guarded.
    template <class Visitor>
    void ForEach(Visitor&& visit) {
        Compact();
        ++m_Walks;
        for (size_t index = 0, count = m_Items.size(); index < count; ++index) {
            if (T* item = m_Items[index]) visit(*item);
        }
        --m_Walks;
    }

private:
    void Compact() {
        if (m_Walks > 0 || m_Holes == 0) return;
        std::erase(m_Items, nullptr);
        m_Holes = 0;
    }

    std::vector<T*> m_Items;
    size_t m_Holes = 0;
    int m_Walks = 0;
};
