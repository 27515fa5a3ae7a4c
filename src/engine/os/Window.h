#pragma once

#include <memory>
#include <string>

struct SDL_Window;

/// A window with an OpenGL ES 3 context. Its constructor throws one sentence for the player when there can be none.
class Window {
public:
    /// Opens a resizable portrait window that fits the display.
    explicit Window(const std::string& title);
    /// Only a context, for drawing pictures where there is no display.
    struct Unseen {};
    explicit Window(Unseen);

    /// Makes the window's size that of the view.
    void UpdateView() const;
    /// Device pixels to one unit of the mouse's coordinates.
    float PixelsPerPoint() const;
    void Present() const;

private:
    void StartVideo();
    void Open(const std::string& title, int width, int height, unsigned flags);

    std::shared_ptr<void> m_Video;
    std::shared_ptr<SDL_Window> m_Window;
    std::shared_ptr<void> m_Context;
};
