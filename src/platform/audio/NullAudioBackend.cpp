/*
 * Stands in for a sound device by logging each started sound in `played` and keeping just enough
 * state to answer queries. A voice is live while its serial is a key of m_voicePaused, and the
 * value there says whether it is paused. Music needs two flags, one for started and one for
 * paused.
 */
#include "platform/audio/NullAudioBackend.h"

int NullAudioBackend::liveVoiceCount() const { return static_cast<int>(m_voicePaused.size()); }

void NullAudioBackend::Register(const std::string& clip, const std::string& path) { files[clip] = path; }

void NullAudioBackend::PlayOneShot(const std::string& clip, float volume) {
    played.push_back({Played::Kind::OneShot, clip, volume * m_master, false});
}

AudioVoice NullAudioBackend::PlayVoice(const std::string& clip, float volume, bool loop) {
    played.push_back({Played::Kind::Voice, clip, volume * m_master, loop});
    AudioVoice voice;
    voice.channel = 0;
    // Serials begin at 1, so a default AudioVoice, whose serial is 0, matches no entry and pausing
    // or stopping it does nothing.
    voice.serial = ++m_nextSerial;
    m_voicePaused[voice.serial] = false;
    return voice;
}

void NullAudioBackend::PauseVoice(AudioVoice voice) {
    if (auto it = m_voicePaused.find(voice.serial); it != m_voicePaused.end()) it->second = true;
}

void NullAudioBackend::ResumeVoice(AudioVoice voice) {
    if (auto it = m_voicePaused.find(voice.serial); it != m_voicePaused.end()) it->second = false;
}

void NullAudioBackend::StopVoice(AudioVoice voice) { m_voicePaused.erase(voice.serial); }

bool NullAudioBackend::VoicePlaying(AudioVoice voice) const {
    auto it = m_voicePaused.find(voice.serial);
    return it != m_voicePaused.end() && !it->second;
}

void NullAudioBackend::PlayMusic(const std::string& clip, bool loop, float volume) {
    played.push_back({Played::Kind::Music, clip, volume * m_master, loop});
    m_musicClip = clip;
    // Kept without the master volume, which musicVolume() applies when asked, so later master
    // changes count.
    m_musicVolume = volume;
    m_musicOn = true;
    m_musicPaused = false;
}

void NullAudioBackend::PauseMusic() { m_musicPaused = m_musicOn; }

void NullAudioBackend::ResumeMusic() { m_musicPaused = false; }

void NullAudioBackend::StopMusic() {
    m_musicOn = false;
    m_musicPaused = false;
}
