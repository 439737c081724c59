#pragma once
#include <functional>

#include "board/SoundCue.h"

/// Where the play's sound effects go. The scenes install the audio manager as the player when it
/// starts; with none installed (a board or play run without scenes), each cue plays its standard
/// clip straight on the engine's audio, which still honours the engine's effects switch.
class SoundCues {
public:
    static constexpr int kCount = static_cast<int>(SoundCue::Shoot) + 1;

    /// The installed player, or empty.
    static inline std::function<void(SoundCue)> player;

    /// Plays the cue through the installed player, else its standard clip.
    static void Play(SoundCue cue);
    /// The clip under assets/audio that the cue plays unless the manager is given another.
    static const char* DefaultClip(SoundCue cue);
};
