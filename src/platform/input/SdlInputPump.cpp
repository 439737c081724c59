/*
 * Translates SDL events into Input events, flipping y so the origin is at the bottom-left. Handle
 * picks the branch by event type, and the result is queued with Input to take effect at its next
 * BeginFrame.
 */
#include "platform/input/SdlInputPump.h"

#include "platform/input/Input.h"

bool SdlInputPump::Handle(const SDL_Event& e, int screenWidth, int screenHeight) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            FromMouse(e, screenHeight);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            FromFinger(e, screenWidth, screenHeight);
            return true;
        case SDL_KEYDOWN:
            // Auto-repeat of a held key is skipped, so one long press gives one back event.
            if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                Input::InjectBack();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void SdlInputPump::FromMouse(const SDL_Event& e, int screenHeight) {
    // SDL counts pixels from the top-left; the engine from the bottom-left.
    if (e.type == SDL_MOUSEMOTION) {
        // On a screen 1080 high, an SDL y of 100 becomes 980.
        Input::InjectMove({static_cast<float>(e.motion.x), static_cast<float>(screenHeight - e.motion.y)});
        return;
    }
    // Other buttons queue nothing, though Handle still reports the event as input.
    if (e.button.button != SDL_BUTTON_LEFT) return;
    const Vector2 p{static_cast<float>(e.button.x), static_cast<float>(screenHeight - e.button.y)};
    if (e.type == SDL_MOUSEBUTTONDOWN) Input::InjectPress(p);
    else Input::InjectRelease(p);
}

void SdlInputPump::FromFinger(const SDL_Event& e, int screenWidth, int screenHeight) {
    // SDL gives finger positions as fractions of the window: (0.25, 0.1) on 1000 x 2000 becomes
    // (250, 1800).
    const Vector2 p{e.tfinger.x * static_cast<float>(screenWidth), (1 - e.tfinger.y) * static_cast<float>(screenHeight)};
    const int id = static_cast<int>(e.tfinger.fingerId);
    InputEvent::Kind kind = InputEvent::Kind::FingerMove;
    if (e.type == SDL_FINGERDOWN) kind = InputEvent::Kind::FingerDown;
    else if (e.type == SDL_FINGERUP) kind = InputEvent::Kind::FingerUp;
    Input::Inject({kind, p, id});
}
