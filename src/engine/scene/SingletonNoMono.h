#pragma once

/// The base of plain services that are made on first use and live for the whole run. Main thread only.
template <class T>
class SingletonNoMono {
public:
    static T& Instance() {
        if (!s_Instance) s_Instance = new T();
        return *s_Instance;
    }
    static bool hasInstance() { return s_Instance != nullptr; }

private:
    static inline T* s_Instance = nullptr;
};
