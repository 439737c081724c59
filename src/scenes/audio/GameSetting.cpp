/*
 * Passes the volume straight to the engine's audio, with no clamping here.
 */
#include "scenes/audio/GameSetting.h"

#include "platform/audio/Audio.h"

void GameSetting::SetVolume(float f) { Audio::SetMasterVolume(f); }
