#include "scenes/audio/SettingsPanel.h"

#include "platform/core/GameObject.h"
#include "scenes/audio/ColourBlindSetting.h"
#include "scenes/audio/CustomToggle.h"
#include "scenes/audio/GameAudioSetting.h"

SettingsPopup SettingsPanel::Place(Transform* parent) {
    SettingsPopup popup = SettingsPopup::Build(parent);
    // Off before the settings components arrive, so building the scene applies nothing: the
    // stored switches are read each time the player opens the menu.
    GameObject* root = popup.frame.Closed();
    auto* audio = root->AddComponent<GameAudioSetting>();
    audio->SFXToggle = popup.sound;
    audio->MusicToggle = popup.music;
    popup.sound->toggleDelegate.AddListener([](bool on) { GameAudioSetting::SetSFXEnable(on); });
    popup.music->toggleDelegate.AddListener([](bool on) { GameAudioSetting::SetMusicEnable(on); });
    auto* colourBlind = root->AddComponent<ColourBlindSetting>();
    colourBlind->toggle = popup.colourBlind;
    popup.colourBlind->toggleDelegate.AddListener([](bool on) { ColourBlindSetting::SetEnabled(on); });
    return popup;
}
