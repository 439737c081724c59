#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CustomToggle;

/// The sound and music switches of a settings panel. Each time the panel is shown it reads the
/// stored switches and sets its toggles to them, which applies them to the audio manager.
class GameAudioSetting : public Behaviour<GameAudioSetting> {
public:
    /// Progress-store keys of the two switches (booleans, default true).
    static constexpr const char* kSoundKey = "AudioEnable";
    static constexpr const char* kMusicKey = "MusicEnable";

    static inline GameAudioSetting* instance = nullptr;  // kept for callers; the game never sets it
    static inline bool SoundEnabling = true;
    static inline bool MusicEnabling = true;

    /// Either may be empty.
    Ref<CustomToggle> SFXToggle;
    Ref<CustomToggle> MusicToggle;

    /// Reads the stored switches into the statics and shows them on the toggles.
    void OnEnable() override;

    /// Effects on or off for the manager; stored and flushed.
    static void SetSFXEnable(bool enable);
    /// Music on (played from its start) or off (paused) when a manager exists; stored and flushed
    /// in any case.
    static void SetMusicEnable(bool enable);

    /// The stored switches (true when never stored).
    static bool StoredSound();
    static bool StoredMusic();
    static void ResetStatics();
};
