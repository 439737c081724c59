#pragma once
#include <cstdint>
#include <vector>

struct SDL_Window;

/// What the X server shows in the window, as 0x00RRGGBB values, rows top-down: the picture a
/// player sees, not the renderer's own buffer. False when the window is not on X11.
bool ReadShownPixels(SDL_Window* window, std::vector<uint32_t>& rgb, int& width, int& height);
