/*
 * Turns sound cues into one-shots on one audio source and runs the music on another, both on the
 * object of the manager held in `instance`. Ensure builds that object, Awake claims `instance` and
 * hooks SoundCues::player, and a cue then travels through PlayCue, the operation table and
 * PlayEffect to the effects source. The switches are static and GameAudioSetting writes them too,
 * so they are looked at again for each effect and each start of the music.
 */
#include "scenes/audio/AudioClipManager.h"

#include "gameplay/ProgressStore.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "scenes/audio/GameAudioSetting.h"

namespace {
using Operation = void (AudioClipManager::*)();

// In the order of SoundCue.
constexpr Operation kOperations[SoundCues::kCount] = {
    &AudioClipManager::TapButton,    &AudioClipManager::ReleaseButton, &AudioClipManager::PopupApprear,
    &AudioClipManager::Win,          &AudioClipManager::Fail,          &AudioClipManager::TallyStar,
    &AudioClipManager::ReadyGo,      &AudioClipManager::Swap,          &AudioClipManager::Throw,
    &AudioClipManager::Bounce,       &AudioClipManager::BounceHit,     &AudioClipManager::Pop,
    &AudioClipManager::MetaPop,      &AudioClipManager::SpikePop,      &AudioClipManager::SpikeHit,
    &AudioClipManager::Land,         &AudioClipManager::MorphChange,   &AudioClipManager::Explosion,
    &AudioClipManager::BadBoonLaugh, &AudioClipManager::BadBoonHit,    &AudioClipManager::DeathActive,
    &AudioClipManager::DeathHit,     &AudioClipManager::LanternTap,    &AudioClipManager::LanternFill,
    &AudioClipManager::LanternFull,  &AudioClipManager::MamaHappy,     &AudioClipManager::MamaSad,
    &AudioClipManager::Cry,          &AudioClipManager::UnLockEnd,     &AudioClipManager::Vine,
    &AudioClipManager::Fire,         &AudioClipManager::Sun,           &AudioClipManager::Water,
    &AudioClipManager::Dragon1,      &AudioClipManager::Dragon2,       &AudioClipManager::Combo1,
    &AudioClipManager::Combo2,       &AudioClipManager::Combo3,        &AudioClipManager::Combo4,
    &AudioClipManager::Burst,        &AudioClipManager::Shoot,
};
}  // namespace

AudioClipManager* AudioClipManager::Ensure() {
    if (instance) return instance;
    GameObject* obj = GameObject::Create("AudioClipManager");
    // The music player first: it is the first player on the manager's object.
    auto* musicPlayer = obj->AddComponent<AudioSource>();
    musicPlayer->usesMusicPlayer = true;
    musicPlayer->loop = true;
    auto* effects = obj->AddComponent<AudioSource>();
    auto* manager = obj->AddComponent<AudioClipManager>();
    // The clip name is a field of the manager, so it can be set only once the manager exists.
    // Nothing sounds yet: a scene starts the music with Play or PlayMenuMusic.
    musicPlayer->clip = manager->menuMusic;
    manager->music = musicPlayer;
    manager->audio = effects;
    return manager;
}

// The manager's object is not destroyed here. When it goes later, OnDestroy sees that it is no
// longer `instance` and leaves the hook of a newer manager alone.
void AudioClipManager::ResetStatics() {
    instance = nullptr;
    isSound = true;
    isMusic = true;
    SoundCues::player = nullptr;
    GameAudioSetting::ResetStatics();
    Audio::SetEffectsEnabled(true);
}

void AudioClipManager::Awake() {
    // A second manager leaves before it touches the switches or the hook, and Playing() then keeps
    // it silent.
    if (instance) return;
    instance = this;
    GameObject::DontDestroyOnLoad(gameObject());
    // The switches of the last run hold from the first sound on, not only once a settings
    // panel has been opened.
    isSound = GameAudioSetting::StoredSound();
    isMusic = GameAudioSetting::StoredMusic();
    Audio::SetEffectsEnabled(isSound);
    // The hook captures no manager but looks up `instance` at each cue, so it holds no pointer
    // that could outlive its object.
    SoundCues::player = [](SoundCue cue) {
        if (instance) instance->PlayCue(cue);
    };
}

void AudioClipManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    SoundCues::player = nullptr;
}

// The cue's number is the index into kOperations, so a cue added to the enum needs its operation
// at the same place in the table. Numbers outside the table are ignored.
void AudioClipManager::PlayCue(SoundCue cue) {
    const int i = static_cast<int>(cue);
    if (i >= 0 && i < SoundCues::kCount) (this->*kOperations[i])();
}

void AudioClipManager::PlayEffect(const std::string& clip) {
    if (!isSound || !Playing() || clip.empty()) return;
    if (AudioSource* player = audio.get()) player->PlayOneShot(clip);
}

void AudioClipManager::PlayListed(const std::vector<std::string>& clips, size_t index) {
    // A list shorter than its operations expect gives silence: with four entries in sfxEffect,
    // Dragon1 (index 4) plays nothing.
    if (index < clips.size()) PlayEffect(clips[index]);
}

void AudioClipManager::Play() {
    if (!isMusic || !Playing()) return;
    if (AudioSource* player = music.get()) player->Play();
}

// No check of isMusic here: GameAudioSetting::SetMusicEnable clears that switch before it calls
// Pause, so a check would leave the music sounding.
void AudioClipManager::Pause() {
    if (AudioSource* player = music.get()) player->Pause();
}

void AudioClipManager::SetMusicClip(const std::string& clip) {
    AudioSource* player = music.get();
    // Setting the clip already held changes nothing, so a tune that is playing is not cut off.
    if (!player || player->clip == clip) return;
    player->Stop();
    player->clip = clip;
}

std::string AudioClipManager::MusicClip() const {
    const AudioSource* player = music.get();
    return player ? player->clip : std::string();
}

bool AudioClipManager::MusicPlaying() const {
    const AudioSource* player = music.get();
    return player && player->isPlaying();
}

void AudioClipManager::PlayMenuMusic() {
    // With the music switched off this still puts the menu track on the player, and Play then does
    // nothing; switching the music on later starts the right tune.
    if (MusicClip() == menuMusic && MusicPlaying()) return;
    SetMusicClip(menuMusic);
    Play();
}

// Keeps the order of `cues`, which the operations rely on for their fixed indexes, such as 0 for
// LanternTap and 2 for LanternFull.
std::vector<std::string> AudioClipManager::Clips(std::initializer_list<SoundCue> cues) {
    std::vector<std::string> clips;
    for (SoundCue cue : cues) clips.push_back(SoundCues::DefaultClip(cue));
    return clips;
}
