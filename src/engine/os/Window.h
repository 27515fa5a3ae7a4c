#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

/// A window with an OpenGL ES 3 context. Its constructor throws one sentence for the player when there can be none.
class Window {
public:
    /// Opens a resizable portrait window that fits the display.
    explicit Window(const std::string& title);
    /// Only a context, for drawing pictures where there is no display. Its own surface, which `Present` shows to no
    /// one, has this size.
    struct Unseen {
        int width = 16;
        int height = 16;
    };
    explicit Window(Unseen unseen);

    /// A box of its own with the sentence and one button, which waits until it is closed. Without a display it shows
    /// nothing and returns at once.
    static void ShowError(const std::string& title, const std::string& sentence);

    /// Fits the view into the window. It stays a portrait: a window of any other shape has margins.
    void UpdateView();
    /// In device pixels, on either side of the view.
    glm::ivec2 Margin() const { return m_Margin; }
    /// In the units of the mouse's coordinates.
    Vec2 Size() const;
    /// The canvas point at a share of the window's width and height, from its top-left corner.
    Vec2 ToView(Vec2 share) const;
    void Present() const;

private:
    void StartVideo();
    void Open(const std::string& title, int width, int height, unsigned flags);

    glm::ivec2 m_Margin{0};
    std::shared_ptr<void> m_Video;
    std::shared_ptr<SDL_Window> m_Window;
    std::shared_ptr<void> m_Context;
};
