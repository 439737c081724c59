#pragma once
#include <SDL.h>

#include <string>

#include "platform/app/AppOptions.h"

/// The drawing surface of the app: a resizable portrait window with a vsynced renderer (or the
/// one asked for), or, headless, a software renderer on an offscreen surface (byte-identical
/// pictures run after run).
class AppWindow {
public:
    AppWindow() = default;
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    /// Opens the window drawn by that renderer; false with a one-line reason when there is no
    /// display or the renderer cannot be made.
    bool OpenWindow(int width, int height, WindowRenderer renderer, std::string& error);
    /// Creates the offscreen software target.
    bool OpenHeadless(int width, int height, std::string& error);

    SDL_Renderer* renderer() const { return m_renderer; }
    SDL_Window* window() const { return m_window; }
    bool headless() const { return m_window == nullptr; }
    /// True when presenting waits for the display (no need to sleep between frames).
    bool vsync() const { return m_vsync; }
    /// The size of the drawable area in pixels.
    void DrawableSize(int& w, int& h) const;
    void Present();

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr;
    bool m_vsync = false;
};
