#pragma once
#include <SDL.h>

/// Turns SDL's events into the engine's input events: the mouse is the primary pointer (and the
/// finger on phones, through SDL's touch-to-mouse events), fingers are touches, Escape and the
/// Android back key are the back key.
class SdlInputPump {
public:
    /// Handles one event; returns false for events that are not input.
    static bool Handle(const SDL_Event& e, int screenWidth, int screenHeight);

private:
    static void FromMouse(const SDL_Event& e, int screenHeight);
    static void FromFinger(const SDL_Event& e, int screenWidth, int screenHeight);
};
