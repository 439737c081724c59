/*
 * Plays effects and voices on a fixed pool of mixer channels and music on the mixer's own player.
 * Open must succeed before DecodeAhead has any effect; Close undoes whatever part of Open was
 * reached. Effects pass through Chunk, which gets the decoded data, and Start, which picks a
 * channel and stamps it with a new serial. Later calls on a voice go through Owns, which compares
 * that serial. Volumes are stored before master scaling, so a master change can be applied to
 * running sounds.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace {
int MixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and 1.5 is held at 128.
    return std::clamp(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}
}  // namespace

SdlAudioBackend::~SdlAudioBackend() { Close(); }

bool SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Set before the device is opened, so that Close also shuts the subsystem down when
    // Mix_OpenAudio fails.
    m_subsystem = true;
    Mix_Init(MIX_INIT_OGG);  // without Ogg support the .wav clips still play
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Close();
        return false;
    }
    m_open = true;
    Mix_AllocateChannels(kChannels);
    return true;
}

void SdlAudioBackend::Close() {
    m_decoder.reset();  // its thread decodes through the mixer
    if (m_open) {
        // Everything is halted first, so no channel or music player still reads the data freed
        // below.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [name, clip] : m_clips) {
            if (clip.chunk) Mix_FreeChunk(clip.chunk);
            if (clip.music) Mix_FreeMusic(clip.music);
        }
        m_clips.clear();
        Mix_CloseAudio();
        m_open = false;
    }
    if (m_subsystem) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_subsystem = false;
    }
}

void SdlAudioBackend::DecodeAhead(const std::vector<std::string>& paths) {
    if (!m_open || m_decoder) return;
    m_decoder = std::make_unique<ChunkDecoder>();
    m_decoder->Start(paths);
}

void SdlAudioBackend::Register(const std::string& clip, const std::string& path) { m_clips[clip].path = path; }

Mix_Chunk* SdlAudioBackend::Chunk(const std::string& name) {
    auto it = m_clips.find(name);
    if (it == m_clips.end()) return nullptr;
    Clip& clip = it->second;
    // A failure is remembered, so a bad file is tried and logged once instead of at every play.
    if (!clip.chunk && !clip.chunkFailed) {
        std::string error;
        // Has turns false once a file is taken, so a second clip name with the same path loads a
        // chunk of its own in the other branch.
        if (m_decoder && m_decoder->Has(clip.path)) {
            clip.chunk = m_decoder->Take(clip.path, error);
        } else {
            clip.chunk = Mix_LoadWAV(clip.path.c_str());
            if (!clip.chunk) error = Mix_GetError();
        }
        clip.chunkFailed = !clip.chunk;
        if (clip.chunkFailed) Log::Error("Audio: cannot decode " + clip.path + ": " + error);
    }
    return clip.chunk;
}

Mix_Music* SdlAudioBackend::Music(const std::string& name) {
    auto it = m_clips.find(name);
    if (it == m_clips.end()) return nullptr;
    Clip& clip = it->second;
    if (!clip.music && !clip.musicFailed) {
        clip.music = Mix_LoadMUS(clip.path.c_str());
        clip.musicFailed = !clip.music;
        if (clip.musicFailed) Log::Error("Audio: cannot decode music " + clip.path + ": " + Mix_GetError());
    }
    return clip.music;
}

int SdlAudioBackend::Start(const std::string& clip, float volume, int loops) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0 || channel >= kChannels) return -1;  // every channel busy: the sound is dropped
    // A fresh serial makes older handles to this channel stale: if a voice holds channel 3 with
    // serial 7 and the channel is reused with serial 8, Owns rejects the old voice.
    m_serials[static_cast<size_t>(channel)] = ++m_nextSerial;
    m_volumes[static_cast<size_t>(channel)] = volume;
    // The channel is known only after Mix_PlayChannel has chosen it, and until this call it has
    // the volume of its previous sound.
    Mix_Volume(channel, MixerVolume(volume * m_master));
    return channel;
}

void SdlAudioBackend::PlayOneShot(const std::string& clip, float volume) { Start(clip, volume, 0); }

AudioVoice SdlAudioBackend::PlayVoice(const std::string& clip, float volume, bool loop) {
    AudioVoice voice;
    voice.channel = Start(clip, volume, loop ? -1 : 0);
    if (voice.channel >= 0) voice.serial = m_serials[static_cast<size_t>(voice.channel)];
    return voice;
}

bool SdlAudioBackend::Owns(AudioVoice voice) const {
    // Mix_Playing also counts paused channels, so a paused voice is still owned and can be resumed
    // or stopped.
    return voice.channel >= 0 && voice.channel < kChannels &&
           m_serials[static_cast<size_t>(voice.channel)] == voice.serial && Mix_Playing(voice.channel);
}

void SdlAudioBackend::PauseVoice(AudioVoice voice) {
    if (Owns(voice)) Mix_Pause(voice.channel);
}

void SdlAudioBackend::ResumeVoice(AudioVoice voice) {
    if (Owns(voice)) Mix_Resume(voice.channel);
}

void SdlAudioBackend::StopVoice(AudioVoice voice) {
    if (Owns(voice)) Mix_HaltChannel(voice.channel);
}

bool SdlAudioBackend::VoicePlaying(AudioVoice voice) const { return Owns(voice) && !Mix_Paused(voice.channel); }

int SdlAudioBackend::playingChannelCount() const {
    int count = 0;
    for (int ch = 0; ch < kChannels; ++ch) count += Mix_Playing(ch) && !Mix_Paused(ch) ? 1 : 0;
    return count;
}

void SdlAudioBackend::PlayMusic(const std::string& clip, bool loop, float volume) {
    m_musicPaused = false;
    Mix_Music* music = Music(clip);
    // An unknown or undecodable clip silences the previous music instead of letting it run on.
    if (!music) {
        Mix_HaltMusic();
        return;
    }
    m_musicVolume = volume;
    Mix_VolumeMusic(MixerVolume(volume * m_master));
    // The mixer counts plays for music but repeats for channels, so a single pass is 1 here and 0
    // in PlayVoice.
    Mix_PlayMusic(music, loop ? -1 : 1);
}

void SdlAudioBackend::PauseMusic() {
    if (!Mix_PlayingMusic()) return;
    Mix_PauseMusic();
    m_musicPaused = true;
}

void SdlAudioBackend::ResumeMusic() {
    Mix_ResumeMusic();
    m_musicPaused = false;
}

void SdlAudioBackend::StopMusic() {
    Mix_HaltMusic();
    m_musicPaused = false;
}

// Mix_PlayingMusic stays true during a pause, so m_musicPaused is needed to tell the two apart.
bool SdlAudioBackend::MusicPlaying() const { return Mix_PlayingMusic() && !m_musicPaused; }

bool SdlAudioBackend::MusicPaused() const { return m_musicPaused && Mix_PlayingMusic(); }

void SdlAudioBackend::SetMasterVolume(float volume) {
    m_master = volume;
    // Starts from the stored volume, not the current one, so nothing is lost on the way: a sound
    // at 0.5 goes to 32 with master 0.5 and back to 64 with master 1.
    for (int ch = 0; ch < kChannels; ++ch) Mix_Volume(ch, MixerVolume(m_volumes[static_cast<size_t>(ch)] * m_master));
    Mix_VolumeMusic(MixerVolume(m_musicVolume * m_master));
}
