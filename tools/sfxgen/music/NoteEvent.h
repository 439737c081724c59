#pragma once

namespace sfx {

/// One note of a part: where it starts and how long it is held, in beats.
struct NoteEvent {
    double beat = 0.0;
    double beats = 1.0;
    int midi = 60;
    float velocity = 1.0f;
};

}  // namespace sfx
