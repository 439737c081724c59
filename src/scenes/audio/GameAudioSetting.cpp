#include "scenes/audio/GameAudioSetting.h"

#include "gameplay/ProgressStore.h"
#include "platform/audio/Audio.h"
#include "scenes/audio/AudioClipManager.h"
#include "scenes/audio/CustomToggle.h"

namespace {
void Store(const char* key, bool value) {
    ProgressStore& store = ProgressStore::Shared();
    store.SetBool(key, value);
    store.Flush();
}
}  // namespace

void GameAudioSetting::OnEnable() {
    SoundEnabling = StoredSound();
    MusicEnabling = StoredMusic();
    if (CustomToggle* sfx = SFXToggle.get()) sfx->SetToggle(SoundEnabling);
    if (CustomToggle* musicToggle = MusicToggle.get()) musicToggle->SetToggle(MusicEnabling);
}

void GameAudioSetting::SetSFXEnable(bool enable) {
    AudioClipManager::isSound = enable;
    // Voices of scene objects are effects too; the engine's switch holds them.
    Audio::SetEffectsEnabled(enable);
    Store(kSoundKey, enable);
}

void GameAudioSetting::SetMusicEnable(bool enable) {
    if (AudioClipManager* manager = AudioClipManager::instance) {
        // Showing a panel sets its toggles again; music that is on and sounding goes on
        // rather than starting over each time the player opens the settings.
        const bool alreadyOn = enable && AudioClipManager::isMusic && manager->MusicPlaying();
        AudioClipManager::isMusic = enable;
        if (!enable) manager->Pause();
        else if (!alreadyOn) manager->Play();
    }
    Store(kMusicKey, enable);
}

bool GameAudioSetting::StoredSound() { return ProgressStore::Shared().GetBool(kSoundKey, true); }

bool GameAudioSetting::StoredMusic() { return ProgressStore::Shared().GetBool(kMusicKey, true); }

void GameAudioSetting::ResetStatics() {
    instance = nullptr;
    SoundEnabling = true;
    MusicEnabling = true;
}
