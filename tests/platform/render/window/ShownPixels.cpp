/*
 * Reads a window's pixels back from the X server and packs them into one value per pixel. SDL
 * supplies the X display and window, X supplies the size and the image, and the image's own colour
 * masks decide how each pixel is taken apart. The display belongs to SDL and stays open; only the
 * image is released here.
 */
#include "platform/render/window/ShownPixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <cstddef>

bool ReadShownPixels(SDL_Window* window, std::vector<uint32_t>& rgb, int& width, int& height) {
    SDL_SysWMinfo wm;
    // SDL_GetWindowWMInfo checks this version and fails if it is not filled in first.
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return false;
    Display* display = wm.info.x11.display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, wm.info.x11.window, &attributes)) return false;
    width = attributes.width;
    height = attributes.height;
    // On the connection the renderer sent its pictures on, so they arrived before this asks.
    XImage* image = XGetImage(display, wm.info.x11.window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return false;
    rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            const auto channel = [p](unsigned long mask) {
                unsigned long v = p & mask;
                // Moves the channel down to bit 0: a mask of 0xFF0000 shifts 16 times, turning
                // 0x120000 into 0x12. The test for a zero mask keeps the loop from running
                // forever.
                while (mask && (mask & 1) == 0) {
                    mask >>= 1;
                    v >>= 1;
                }
                return static_cast<uint32_t>(v & 0xFF);
            };
            rgb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                channel(image->red_mask) << 16 | channel(image->green_mask) << 8 | channel(image->blue_mask);
        }
    }
    XDestroyImage(image);
    return true;
}
