#include "platform/app/AppWindow.h"

#include <cstring>

namespace {

constexpr Uint32 kVsynced = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;

SDL_Window* CreateGameWindow(int width, int height, bool openGl) {
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (openGl ? static_cast<Uint32>(SDL_WINDOW_OPENGL) : 0u);
    return SDL_CreateWindow("Kit Rescue", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
}

// The index of SDL's render driver of that name, or -1 (with SDL's error set) when it has none.
int RenderDriver(const char* name) {
    const int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    SDL_SetError("this SDL has no %s renderer", name);
    return -1;
}

SDL_Renderer* CreateRenderer(SDL_Window* window, WindowRenderer which) {
    if (which == WindowRenderer::OpenGl) {
        const int driver = RenderDriver("opengl");
        return driver < 0 ? nullptr : SDL_CreateRenderer(window, driver, kVsynced);
    }
    if (which == WindowRenderer::Default)
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, kVsynced)) return renderer;
    // Unless told otherwise, SDL shows a software renderer's window surface through an OpenGL
    // texture whenever an OpenGL driver is there, even Mesa's software one: each frame was then
    // drawn twice, the second time by the OpenGL rasterizer's threads. X11's shared memory
    // shows the surface as it is.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

const char* Named(WindowRenderer which) {
    switch (which) {
        case WindowRenderer::OpenGl: return "the OpenGL renderer";
        case WindowRenderer::Software: return "the software renderer";
        case WindowRenderer::Default: break;
    }
    return "a renderer";
}

}  // namespace

AppWindow::~AppWindow() {
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_surface) SDL_FreeSurface(m_surface);
}

bool AppWindow::OpenWindow(int width, int height, WindowRenderer which, std::string& error) {
    // SDL's first choice on a desktop is its OpenGL renderer, which re-creates a window made
    // without the flag (the window shows twice); without an OpenGL library the flag fails, and
    // the software renderer still draws on a plain window.
    m_window = CreateGameWindow(width, height, which != WindowRenderer::Software);
    if (!m_window && which == WindowRenderer::Default) m_window = CreateGameWindow(width, height, false);
    if (!m_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(m_window, 180, 240);
    m_renderer = CreateRenderer(m_window, which);
    if (!m_renderer) {
        error = std::string("cannot create ") + Named(which) + ": " + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    m_vsync = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return true;
}

bool AppWindow::OpenHeadless(int width, int height, std::string& error) {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (m_surface) m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (!m_renderer) {
        error = std::string("cannot create the offscreen renderer: ") + SDL_GetError();
        return false;
    }
    return true;
}

void AppWindow::DrawableSize(int& w, int& h) const {
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0) {
        w = m_surface ? m_surface->w : 1;
        h = m_surface ? m_surface->h : 1;
    }
}

void AppWindow::Present() { SDL_RenderPresent(m_renderer); }
