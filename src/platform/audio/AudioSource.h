#pragma once
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

/// A player of sounds on a scene object. Play starts its clip from the beginning on a voice of
/// its own (or, with usesMusicPlayer, on the one music player, which streams long tracks);
/// PlayOneShot lays other clips over it. Disabling or destroying the source stops its sound.
class AudioSource : public Behaviour<AudioSource> {
public:
    AudioSource() = default;
    /// Copies the settings, not what is playing.
    AudioSource(const AudioSource& other);

    /// The clip that Play starts (a name under assets/audio).
    std::string clip;
    /// 0..1, before the master volume; applies to sounds started after it is set.
    float volume = 1;
    bool loop = false;
    /// True: Play drives the one music player instead of a voice of the source's own.
    bool usesMusicPlayer = false;

    /// Starts the clip from its beginning, stopping what this source played.
    void Play();
    /// Holds the sound where it is; UnPause continues it.
    void Pause();
    void UnPause();
    /// Ends the sound started by Play (one-shots play on).
    void Stop();
    /// Plays another clip once over this source's sound, at volume x volumeScale.
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);
    /// True while the sound started by Play sounds (not paused, not ended).
    bool isPlaying() const;

    void OnDisable() override;

private:
    AudioVoice m_voice;
    std::string m_musicStarted;  // the clip this source put on the music player

    bool OwnsMusic() const;
};
