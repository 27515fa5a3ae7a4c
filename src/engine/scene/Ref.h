#pragma once

#include <cstdint>
#include <type_traits>

class Tracked;

/// The untyped half of a Ref: a slot in the table of living things and the generation it was taken at.
class WeakHandle {
public:
    WeakHandle() = default;
    explicit WeakHandle(const Tracked* target);

    /// The target, or null once it has been destroyed.
    Tracked* Target() const {
        return m_Generation != 0 && s_Slots[m_Slot].generation == m_Generation ? s_Slots[m_Slot].target : nullptr;
    }

    /// Asks for the memory that Target() reads (see Prefetch.h).
    void PrefetchSlot() const { __builtin_prefetch(&s_Slots[m_Slot]); }

    /// Whether it ever had a target, living or not.
    bool WasSet() const { return m_Generation != 0; }
    bool SameAs(const WeakHandle& other) const { return m_Slot == other.m_Slot && m_Generation == other.m_Generation; }

protected:
    [[noreturn]] static void ThrowAbsent(const char* where);

private:
    friend class Tracked;
    struct Slot {
        Tracked* target;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };
    static inline Slot* s_Slots = nullptr;

    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0;
};

/// Anything that a Ref can point at or that can own a handler. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(cert-oop54-cpp): identity is never copied
    virtual ~Tracked();

private:
    friend class WeakHandle;
    WeakHandle m_Handle;
};

inline WeakHandle::WeakHandle(const Tracked* target) {
    if (target) *this = target->m_Handle;
}

/// A reference that reads as absent once its target is destroyed; using an absent one throws.
/// T may be only declared where the Ref is only stored.
template <class T>
class Ref : public WeakHandle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : WeakHandle(target) {}
    Ref(T& target) : WeakHandle(&target) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : WeakHandle(other) {}

    T* Get() const { return static_cast<T*>(Target()); }
    operator T*() const { return Get(); }
    explicit operator bool() const { return Target() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* target = Get();
        if (!target) ThrowAbsent(__PRETTY_FUNCTION__);
        return *target;
    }
};
