#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

/// The silent backend (no device, tests): it keeps what was played, for assertions. Its sounds
/// never end on their own, as no time passes for them.
class NullAudioBackend : public AudioBackend {
public:
    struct Played {
        enum class Kind { OneShot, Voice, Music };
        Kind kind;
        std::string clip;
        float volume;  // after the master volume
        bool loop;
    };

    /// Every sound started, in order.
    std::vector<Played> played;
    /// The file registered for each clip.
    std::map<std::string, std::string> files;

    std::string musicClip() const { return m_musicClip; }
    /// The music's volume after the master volume.
    float musicVolume() const { return m_musicVolume * m_master; }
    float masterVolume() const { return m_master; }
    /// Number of voices started and not stopped (paused ones included).
    int liveVoiceCount() const;

    void Register(const std::string& clip, const std::string& path) override;
    void PlayOneShot(const std::string& clip, float volume) override;
    AudioVoice PlayVoice(const std::string& clip, float volume, bool loop) override;
    void PauseVoice(AudioVoice voice) override;
    void ResumeVoice(AudioVoice voice) override;
    void StopVoice(AudioVoice voice) override;
    bool VoicePlaying(AudioVoice voice) const override;
    void PlayMusic(const std::string& clip, bool loop, float volume) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;
    bool MusicPlaying() const override { return m_musicOn && !m_musicPaused; }
    bool MusicPaused() const override { return m_musicOn && m_musicPaused; }
    void SetMasterVolume(float volume) override { m_master = volume; }

private:
    std::map<uint64_t, bool> m_voicePaused;  // live voices by serial
    uint64_t m_nextSerial = 0;
    std::string m_musicClip;
    float m_musicVolume = 1;
    float m_master = 1;
    bool m_musicOn = false;
    bool m_musicPaused = false;
};
