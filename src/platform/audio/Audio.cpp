/*
 * Sends the game's sound calls to one replaceable backend, held with its bookkeeping in a single
 * static state. A clip name passes through Prepare, which finds its file and registers it with the
 * backend before the first play. Backends are swapped through Install, which drops the clip
 * records and raises the generation, while the master volume and the effect switches carry over. A
 * voice bears the generation it was made under, so calls on a voice of an earlier backend do
 * nothing.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/storage/AssetPaths.h"
#include "platform/storage/TextFile.h"

namespace {

struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    uint32_t generation = 1;
    bool deviceOpen = false;
    bool decodingAhead = false;
    // Names already registered with the current backend; the set below holds those whose file was
    // not found, so neither kind is searched for twice.
    std::set<std::string> ready;
    std::set<std::string> missing;
    std::string musicClip;
    bool musicLoop = true;
    float musicVolume = 1;
    float master = 1;
    bool effectsMuted = false;
    bool effectsEnabled = true;
};

// Built on first use, so it is ready even when another static's constructor calls in.
AudioState& State() {
    static AudioState state;
    return state;
}

void Install(std::unique_ptr<AudioBackend> backend, bool deviceOpen) {
    AudioState& s = State();
    s.backend = std::move(backend);
    ++s.generation;  // voices of the old backend now read as ended
    s.deviceOpen = deviceOpen;
    s.decodingAhead = false;
    // The new backend has had no clip registered, so a name kept here would skip Register; a name
    // that was missing gets another search.
    s.ready.clear();
    s.missing.clear();
    s.musicClip.clear();
    s.backend->SetMasterVolume(s.master);
}

}  // namespace

bool Audio::Init() {
    if (State().deviceOpen) return true;
    auto sdl = std::make_unique<SdlAudioBackend>();
    std::string error;
    if (!sdl->Open(error)) {
        Log::Warning("Audio: no sound device (" + error + "), the game plays silently");
        Install(std::make_unique<NullAudioBackend>(), false);
        return false;
    }
    Install(std::move(sdl), true);
    return true;
}

void Audio::DecodeEffectsAhead() {
    AudioState& s = State();
    if (!s.deviceOpen || s.decodingAhead) return;
    s.decodingAhead = true;
    static_cast<SdlAudioBackend&>(*s.backend).DecodeAhead(EffectFiles());  // an open device is always SDL's
}

std::vector<std::string> Audio::EffectFiles() {
    std::vector<std::string> files;
    const auto manifest = AssetPaths::Find("audio/clips", {".json"});
    const std::optional<std::string> text = manifest ? TextFile::Read(*manifest) : std::nullopt;
    if (!text) return files;
    // With exceptions off, broken JSON gives a discarded value, which is not an object, so the
    // list comes back empty instead of throwing.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    const auto clips = root.is_object() ? root.find("clips") : root.end();
    if (clips == root.end() || !clips->is_object()) return files;
    for (const auto& [name, clip] : clips->items()) {
        const auto role = clip.is_object() ? clip.find("role") : clip.end();
        // The role is read only when the key exists; one that is not a string compares unequal,
        // which leaves the clip out.
        const bool effect = role != clip.end() && *role == "effect";
        const auto file = effect ? AssetPaths::Find("audio/" + name, {".ogg", ".wav"}) : std::nullopt;
        if (file) files.push_back(*file);
    }
    return files;
}

void Audio::Shutdown() { Install(std::make_unique<NullAudioBackend>(), false); }

NullAudioBackend& Audio::UseNullBackend() {
    auto null = std::make_unique<NullAudioBackend>();
    // Taken before the move empties the pointer. The state owns the object, so the reference ends
    // with the next Install, for example through Init or Shutdown.
    NullAudioBackend& ref = *null;
    Install(std::move(null), false);
    return ref;
}

AudioBackend& Audio::backend() { return *State().backend; }
bool Audio::deviceOpen() { return State().deviceOpen; }

bool Audio::Prepare(const std::string& clip) {
    AudioState& s = State();
    if (s.ready.count(clip)) return true;
    if (s.missing.count(clip)) return false;
    const auto file = AssetPaths::Find("audio/" + clip, {".ogg", ".wav"});
    if (!file) {
        Log::Error("Audio: missing clip '" + clip + "' (no audio/" + clip + ".ogg or .wav)");
        s.missing.insert(clip);
        return false;
    }
    s.backend->Register(clip, *file);
    s.ready.insert(clip);
    return true;
}

void Audio::SetEffectsMuted(bool muted) { State().effectsMuted = muted; }

bool Audio::effectsMuted() { return State().effectsMuted; }

void Audio::SetEffectsEnabled(bool enabled) { State().effectsEnabled = enabled; }

bool Audio::effectsEnabled() { return State().effectsEnabled; }

bool Audio::EffectsSilent() { return State().effectsMuted || !State().effectsEnabled; }

void Audio::PlayOneShot(const std::string& clip, float volume) {
    // Tested before Prepare, so a silenced effect is neither looked up nor logged as missing.
    if (EffectsSilent()) return;
    if (Prepare(clip)) backend().PlayOneShot(clip, std::clamp(volume, 0.0f, 1.0f));
}

void Audio::PlayMusic(const std::string& clip, bool loop, float volume) {
    AudioState& s = State();
    // Stored before the file is looked for, so the player holds this clip even when it turns out
    // to be missing.
    s.musicClip = clip;
    s.musicLoop = loop;
    s.musicVolume = std::clamp(volume, 0.0f, 1.0f);
    PlayMusic();
}

void Audio::PlayMusic() {
    AudioState& s = State();
    if (s.musicClip.empty()) return;
    if (Prepare(s.musicClip)) s.backend->PlayMusic(s.musicClip, s.musicLoop, s.musicVolume);
    else s.backend->StopMusic();  // the player holds a clip that cannot sound
}

void Audio::SetMusicClip(const std::string& clip) {
    // Setting the same clip again leaves it alone, so music that is already sounding is not cut
    // off.
    if (clip == State().musicClip) return;
    backend().StopMusic();
    State().musicClip = clip;
}

const std::string& Audio::musicClip() { return State().musicClip; }
void Audio::PauseMusic() { backend().PauseMusic(); }
void Audio::ResumeMusic() { backend().ResumeMusic(); }
void Audio::StopMusic() { backend().StopMusic(); }
bool Audio::musicPlaying() { return backend().MusicPlaying(); }
bool Audio::musicPaused() { return backend().MusicPaused(); }

void Audio::SetMasterVolume(float volume) {
    State().master = std::clamp(volume, 0.0f, 1.0f);
    backend().SetMasterVolume(State().master);
}

float Audio::masterVolume() { return State().master; }

// Serial 0 marks the empty voice. Otherwise the generations must match: a voice started under
// generation 2 stops being current once Shutdown installs generation 3, so its serial cannot reach
// a voice of the new backend.
bool Audio::Current(AudioVoice voice) { return voice.serial != 0 && voice.backend == State().generation; }

AudioVoice Audio::PlayVoice(const std::string& clip, float volume, bool loop) {
    if (EffectsSilent() || !Prepare(clip)) return {};
    AudioVoice voice = backend().PlayVoice(clip, std::clamp(volume, 0.0f, 1.0f), loop);
    voice.backend = State().generation;
    return voice;
}

void Audio::PauseVoice(AudioVoice voice) {
    if (Current(voice)) backend().PauseVoice(voice);
}

void Audio::ResumeVoice(AudioVoice voice) {
    if (Current(voice)) backend().ResumeVoice(voice);
}

void Audio::StopVoice(AudioVoice voice) {
    if (Current(voice)) backend().StopVoice(voice);
}

bool Audio::VoicePlaying(AudioVoice voice) { return Current(voice) && backend().VoicePlaying(voice); }
