#pragma once
#include <SDL.h>

/// Sprites for small screens: each 2 x 2 block of texels becomes one (alpha-weighted, so a
/// transparent texel lends no colour to its neighbours' edge); an odd last row or column counts
/// its edge texels twice. Takes an RGBA32 surface and frees it; null when SDL cannot make the new one.
SDL_Surface* HalfSize(SDL_Surface* rgba);
