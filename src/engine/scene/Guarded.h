#pragma once

#include <exception>

#include "engine/scene/Ref.h"

/// Logs an exception as an error, with the path of the object whose callback threw it.
void ReportException(const Tracked* owner, const std::exception& exception);

/// Runs a callback so that an exception ends only that callback.
template <class Function>
void Guarded(const Tracked* owner, Function&& function) {
    const WeakHandle handle(owner);
    try {
        function();
    } catch (const std::exception& exception) {
        ReportException(handle.Target(), exception);
    }
}
