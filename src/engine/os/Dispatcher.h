#pragma once

#include "engine/scene/Handler.h"

/// "Later, on the main thread": how every asynchronous answer arrives.
class Dispatcher {
public:
    /// Runs the callback at the start of the next frame. Callable from any thread; make a callback that has an owner
    /// on the main thread.
    static void Post(Callback callback);

private:
    friend class World;
    static void RunPosted();
    static void DropPosted();
};
