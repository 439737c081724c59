#pragma once
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/ChunkDecoder.h"

/// The SDL2_mixer backend: effects and voices share a pool of mixer channels, music streams
/// through the mixer's music player. Clips are decoded on first use and kept, unless they were
/// given to DecodeAhead.
class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 24;

    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    /// Opens the audio device; false with the reason in `error` when there is none.
    bool Open(std::string& error);
    /// Starts decoding these effect files on a thread of their own (once the device is open),
    /// so that their first play finds them decoded.
    void DecodeAhead(const std::vector<std::string>& paths);
    /// Number of channels sounding now (effects and voices).
    int playingChannelCount() const;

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
    bool MusicPlaying() const override;
    bool MusicPaused() const override;
    void SetMasterVolume(float volume) override;

private:
    struct Clip {
        std::string path;
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
        bool chunkFailed = false;
        bool musicFailed = false;
    };
    std::unordered_map<std::string, Clip> m_clips;
    std::unique_ptr<ChunkDecoder> m_decoder;
    std::vector<uint64_t> m_serials = std::vector<uint64_t>(kChannels, 0);
    std::vector<float> m_volumes = std::vector<float>(kChannels, 1);
    uint64_t m_nextSerial = 0;
    float m_master = 1;
    float m_musicVolume = 1;
    bool m_musicPaused = false;
    bool m_subsystem = false;
    bool m_open = false;

    Mix_Chunk* Chunk(const std::string& clip);
    Mix_Music* Music(const std::string& clip);
    /// Starts the chunk on a free channel; the channel, or -1 when none is free.
    int Start(const std::string& clip, float volume, int loops);
    bool Owns(AudioVoice voice) const;
    void Close();
};
