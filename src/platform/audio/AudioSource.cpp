/*
 * Sends a scene object's sound either to a voice of its own or to the shared music player, and
 * remembers in m_voice or m_musicStarted what it began. Pausing, stopping and querying touch the
 * music player while its current clip name still equals m_musicStarted, and otherwise leave it
 * alone.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      loop(other.loop),
      usesMusicPlayer(other.usesMusicPlayer) {}

bool AudioSource::OwnsMusic() const { return !m_musicStarted.empty() && Audio::musicClip() == m_musicStarted; }

void AudioSource::Play() {
    // Runs while m_voice and m_musicStarted still name the old sound, which could not be reached
    // once they are overwritten below.
    Stop();
    if (usesMusicPlayer) {
        m_musicStarted = clip;
        Audio::PlayMusic(clip, loop, volume);
    } else {
        m_voice = Audio::PlayVoice(clip, volume, loop);
    }
}

void AudioSource::Pause() {
    if (OwnsMusic()) Audio::PauseMusic();
    Audio::PauseVoice(m_voice);
}

void AudioSource::UnPause() {
    if (OwnsMusic()) Audio::ResumeMusic();
    Audio::ResumeVoice(m_voice);
}

void AudioSource::Stop() {
    if (OwnsMusic()) Audio::StopMusic();
    m_musicStarted.clear();
    Audio::StopVoice(m_voice);
    m_voice = {};
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    Audio::PlayOneShot(oneShotClip, volume * volumeScale);
}

bool AudioSource::isPlaying() const {
    if (OwnsMusic()) return Audio::musicPlaying();
    return Audio::VoicePlaying(m_voice);
}

void AudioSource::OnDisable() { Stop(); }
