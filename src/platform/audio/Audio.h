#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

class NullAudioBackend;

/// The game's sound: overlapping one-shot effects, voices for AudioSource, one music player and
/// a master volume. Clips are named by file under assets/audio ("pop" plays pop.ogg, else
/// pop.wav); a missing clip is logged once per name and plays nothing. Until Init opens a
/// device, everything goes to the silent backend.
class Audio {
public:
    /// Opens the sound device; when that fails, logs one line and stays silent. True when a
    /// device is open (SDL_AUDIODRIVER=dummy opens one that plays to nowhere).
    static bool Init();
    /// Starts decoding the effects that audio/clips.json lists on a thread of their own (once
    /// a device), so that none waits for its decode the first time it plays; until then, and
    /// without it, each is decoded when it first plays.
    static void DecodeEffectsAhead();
    /// Closes the device; sound goes to a fresh silent backend.
    static void Shutdown();
    /// Replaces the backend by a fresh silent one and returns it, so tests can read what plays.
    static NullAudioBackend& UseNullBackend();
    /// The backend in use (the silent one until Init succeeds).
    static AudioBackend& backend();
    /// True while a sound device is open.
    static bool deviceOpen();

    /// While muted, one-shots and voices are not started (the music goes on): for work that
    /// runs the game's rules without being the play, such as predicting a shot.
    static void SetEffectsMuted(bool muted);
    static bool effectsMuted();
    /// The player's sound-effects switch, which the game sets from its stored setting: while
    /// off, one-shots and voices are not started (the music goes on). On until set.
    static void SetEffectsEnabled(bool enabled);
    static bool effectsEnabled();
    /// Plays the clip once over everything else; volume 0..1 before the master volume.
    static void PlayOneShot(const std::string& clip, float volume = 1);
    /// Puts the clip on the music player and starts it from its beginning.
    static void PlayMusic(const std::string& clip, bool loop = true, float volume = 1);
    /// Starts the music player's clip again from its beginning (nothing when it has none).
    static void PlayMusic();
    /// Gives the music player another clip; what it played stops, and PlayMusic() starts it.
    static void SetMusicClip(const std::string& clip);
    /// The clip the music player holds (empty when none).
    static const std::string& musicClip();
    /// Pauses the music; nothing when none plays.
    static void PauseMusic();
    /// Continues paused music where it stopped.
    static void ResumeMusic();
    /// Stops the music; PlayMusic() starts it again from the beginning.
    static void StopMusic();
    /// True while music sounds (not paused, not ended).
    static bool musicPlaying();
    /// True while music is paused.
    static bool musicPaused();
    /// Scales all sound at once, the music included; clamped to 0..1.
    static void SetMasterVolume(float volume);
    /// The master volume, 0..1.
    static float masterVolume();

    /// A voice of its own for the clip (AudioSource); an empty voice when the clip is missing.
    static AudioVoice PlayVoice(const std::string& clip, float volume, bool loop);
    /// Holds, continues or ends a voice; nothing for an ended voice or one of a replaced backend.
    static void PauseVoice(AudioVoice voice);
    static void ResumeVoice(AudioVoice voice);
    static void StopVoice(AudioVoice voice);
    /// True while the voice sounds.
    static bool VoicePlaying(AudioVoice voice);

private:
    /// Finds and registers the clip's file once; false (logged the first time) when missing.
    static bool Prepare(const std::string& clip);
    /// True while effects must not start: muted for a prediction, or switched off.
    static bool EffectsSilent();
    static bool Current(AudioVoice voice);
    /// The files of the effects that audio/clips.json lists, as Prepare finds them.
    static std::vector<std::string> EffectFiles();
};
