#pragma once
#include <memory>
#include <vector>

#include "platform/render/PixelBox.h"

struct SDL_Renderer;

/// Shows parts of an OpenGL window's back buffer on the window (GLX_MESA_copy_sub_buffer),
/// so a frame that changed a few boxes sends only those. The back buffer is never swapped, so
/// it keeps the picture from one frame to the next and can be drawn into in parts.
class GlxSubBuffer {
public:
    /// The copier of the renderer's window, or null where it does not pay or is not sound: no
    /// X11 window, no such GLX extension, or an OpenGL on a graphics card, whose swap waits for
    /// the display (vsync) and copies nothing on the processor.
    static std::unique_ptr<GlxSubBuffer> Find(SDL_Renderer* renderer);
    ~GlxSubBuffer();
    GlxSubBuffer(const GlxSubBuffer&) = delete;
    GlxSubBuffer& operator=(const GlxSubBuffer&) = delete;

    /// Shows the boxes (top-left origin) of a back buffer that is that many pixels high; what
    /// the renderer still holds back is drawn first.
    void Show(const std::vector<PixelBox>& boxes, int height);

private:
    struct Handles;
    std::unique_ptr<Handles> m_handles;
    SDL_Renderer* m_renderer;

    GlxSubBuffer(SDL_Renderer* renderer, std::unique_ptr<Handles> handles);
};
