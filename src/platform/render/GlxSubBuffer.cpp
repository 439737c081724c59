#include "platform/render/GlxSubBuffer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>
#include <utility>

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using QueryExtensions = const char* (*)(Display*, int);
using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);
using GetString = const unsigned char* (*)(unsigned int);
constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER

bool HasWord(const char* list, const char* word) {
    const size_t n = std::strlen(word);
    for (const char* p = list; p && (p = std::strstr(p, word)) != nullptr; p += n) {
        const bool starts = p == list || p[-1] == ' ';
        if (starts && (p[n] == ' ' || p[n] == '\0')) return true;
    }
    return false;
}

// Mesa's rasterizers that run on the processor: their swap is a copy of the whole window by
// the processor too, and their vsync is none.
bool DrawsOnTheProcessor() {
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(name, soft)) return true;
    return false;
}

}  // namespace

struct GlxSubBuffer::Handles {
    Display* display;
    ::Window window;
    CopySubBuffer copy;
};

std::unique_ptr<GlxSubBuffer> GlxSubBuffer::Find(SDL_Renderer* renderer) {
    SDL_Window* window = renderer ? SDL_RenderGetWindow(renderer) : nullptr;
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!window || !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return nullptr;
    // The renderer's context is the current one right after it is made; another would answer
    // for a different driver.
    if (SDL_GL_GetCurrentWindow() != window || !DrawsOnTheProcessor()) return nullptr;
    // A context made through EGL on X11 has no GLX drawable to copy from, and its function
    // lookup may hand out a stub for any name that starts with "gl".
    if (SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) return nullptr;
    auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    Display* display = wm.info.x11.display;
    if (!query || !copy || !HasWord(query(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer"))
        return nullptr;
    return std::unique_ptr<GlxSubBuffer>(
        new GlxSubBuffer(renderer, std::make_unique<Handles>(Handles{display, wm.info.x11.window, copy})));
}

void GlxSubBuffer::Show(const std::vector<PixelBox>& boxes, int height) {
    SDL_RenderFlush(m_renderer);
    // GL counts rows from the bottom; the copy flushes the context first.
    for (const PixelBox& b : boxes)
        if (!b.empty()) m_handles->copy(m_handles->display, m_handles->window, b.x0, height - b.y1, b.width(), b.height());
}

#else

struct GlxSubBuffer::Handles {};

std::unique_ptr<GlxSubBuffer> GlxSubBuffer::Find(SDL_Renderer*) { return nullptr; }

void GlxSubBuffer::Show(const std::vector<PixelBox>&, int) {}

#endif

GlxSubBuffer::GlxSubBuffer(SDL_Renderer* renderer, std::unique_ptr<Handles> handles)
    : m_handles(std::move(handles)), m_renderer(renderer) {}

GlxSubBuffer::~GlxSubBuffer() = default;
