#include "platform/app/AppWindow.h"

AppWindow::~AppWindow() {
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_surface) SDL_FreeSurface(m_surface);
}

bool AppWindow::OpenWindow(int width, int height, std::string& error) {
    m_window = SDL_CreateWindow("Kit Rescue", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE);
    if (!m_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(m_window, 180, 240);
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    m_vsync = m_renderer != nullptr;
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) == 0) m_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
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
