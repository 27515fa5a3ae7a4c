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

    /// Searches from both ends at once, since the newest items and the oldest (those of a pool that hands its copies
    /// out in turn) are the ones most often removed; a search from one end made a crowd's removals grow with its
    /// square.
    void Remove(T* item) {
        for (size_t front = 0, back = m_Items.size(); front < back; ++front) {
            if (m_Items[--back] == item) return Erase(back);
            if (m_Items[front] == item) return Erase(front);
        }
    }

    /// Not while it is walked.
    void Clear() {
        m_Items.clear();
        m_Holes = 0;
    }

    size_t Size() const { return m_Items.size() - m_Holes; }

    /// The visitor must not throw; wrap game callbacks in Guarded.
    template <class Visitor>
    void ForEach(Visitor&& visit) {
        ForEach(visit, [](const T&, int) {});
    }

    /// The same walk, which also calls `ahead(item, steps)` on the items 1 to `k_Steps` steps ahead of the one visited,
    /// each step twice as long as the one before, so that it can ask for the memory that it will soon read (see
    /// Prefetch.h): furthest ahead the item's own, then what the item points at, which has arrived by then, and so on.
    template <class Visitor, class Ahead>
    void ForEach(Visitor&& visit, Ahead&& ahead) {
        Compact();
        ++m_Walks;
        for (size_t index = 0, count = m_Items.size(); index < count; ++index) {
            for (int steps = k_Steps; steps >= 1; --steps) {
                const size_t later = index + (k_ItemsAStep << (steps - 1));
                if (later < count && m_Items[later]) ahead(*m_Items[later], steps);
            }
            if (T* item = m_Items[index]) visit(*item);
        }
        --m_Walks;
    }

private:
public:
    static constexpr int k_Steps = 4;

private:
    /// Items to the first step ahead.
    static constexpr size_t k_ItemsAStep = 2;

    void Erase(size_t index) {
        m_Items[index] = nullptr;
        ++m_Holes;
    }

    void Compact() {
        if (m_Walks > 0 || m_Holes == 0) return;
        std::erase(m_Items, nullptr);
        m_Holes = 0;
    }

    std::vector<T*> m_Items;
    size_t m_Holes = 0;
    int m_Walks = 0;
};
