#pragma once
#include <cstdint>
#include <string>

/// A sound started for an AudioSource. It reads as ended once its channel has moved on to
/// another sound, or once the backend that started it was replaced.
struct AudioVoice {
    int channel = -1;
    uint64_t serial = 0;
    uint32_t backend = 0;
};

/// What the game's audio needs from a sound library: overlapping effects on channels, voices
/// that can be paused, one streamed music player, and a master volume over all of them.
/// Clips are named; Register tells the backend the file of a name before its first use.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Associates a clip name with its file; decoding may wait until the clip is first played.
    virtual void Register(const std::string& clip, const std::string& path) = 0;
    /// Plays the clip once on a free channel, over whatever else is playing.
    virtual void PlayOneShot(const std::string& clip, float volume) = 0;
    /// Plays the clip on a channel of its own that can be paused or stopped.
    virtual AudioVoice PlayVoice(const std::string& clip, float volume, bool loop) = 0;
    virtual void PauseVoice(AudioVoice voice) = 0;
    virtual void ResumeVoice(AudioVoice voice) = 0;
    virtual void StopVoice(AudioVoice voice) = 0;
    /// True while the voice is sounding (started, not paused, not ended).
    virtual bool VoicePlaying(AudioVoice voice) const = 0;
    /// Starts the clip from its beginning on the music player, replacing what it played.
    virtual void PlayMusic(const std::string& clip, bool loop, float volume) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopMusic() = 0;
    /// True while music is sounding (not paused, not ended).
    virtual bool MusicPlaying() const = 0;
    /// True while music is paused (ResumeMusic would continue it).
    virtual bool MusicPaused() const = 0;
    /// Scales every effect, voice and the music, at once and for later sounds (0..1).
    virtual void SetMasterVolume(float volume) = 0;
};
