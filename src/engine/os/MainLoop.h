#pragma once

#include <map>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GraphicsDevice.h"

class Window;
union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

/// Runs the world in a window, at the target frame rate, and feeds it what the player does. While the window is
/// minimised the world is paused and the loop sleeps.
class MainLoop {
public:
    explicit MainLoop(Window& window) : m_Window(window) {}

    /// Returns when the window is closed, the process is told to end, or the game asks to quit.
    void Run();

private:
    void TakeEvents();
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleWindow(int change);
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_TouchFingerEvent& touch);
    int FreeFinger() const;
    Vec2 MousePoint(int x, int y) const;

    Window& m_Window;
    Renderer m_Renderer;
    GraphicsDevice m_Device;
    /// The game's finger index for each touch that is down, by the system's id for it.
    std::map<std::int64_t, int> m_Fingers;
    bool m_IsMouseDown = false;
};
