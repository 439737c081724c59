/*
 * Drives effects, voices and music through the static Audio interface and through AudioSource
 * components. Most tests install a silent backend that records each accepted play with its kind,
 * clip and volume, so dropped requests show up as missing entries. The others open the SDL backend
 * on a dummy or unknown driver to check channels, decoding and logging. The Audio and Log state is
 * shared by the whole process, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"
#include "support/WavFile.h"

namespace {

using Kind = NullAudioBackend::Played::Kind;

class AudioTest : public ::testing::Test {
protected:
    // The log is emptied first so that the error counts below belong to one test alone. The four
    // clips are real one-second tones, which the SDL tests can decode.
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        std::filesystem::create_directories(assets / "audio");
        for (const char* name : {"pop", "swap", "menu", "game"})
            WriteToneWav(assets / ("audio/" + std::string(name) + ".wav"), 1.0f);
        Audio::SetMasterVolume(1);
    }
    // This runs before the fixture's members are destroyed, so audio shuts down while the engine
    // and the asset folder still exist. The mute and the enable switch are static and would
    // otherwise carry over to the next test.
    void TearDown() override {
        Audio::Shutdown();
        Audio::SetEffectsMuted(false);
        Audio::SetEffectsEnabled(true);
    }

    // Looping is set on each source, so a voice does not run out by itself and isPlaying changes
    // only through what a test does. With music set, the source controls the one shared music
    // player instead of a voice of its own.
    AudioSource* Source(const std::string& clip, bool music = false) {
        auto* source = GameObject::Create("audio")->AddComponent<AudioSource>();
        source->clip = clip;
        source->usesMusicPlayer = music;
        source->loop = true;
        return source;
    }

    // Members are built in this order: the folder must exist before its path goes into the
    // environment, and both variables are set before the engine is constructed. Destruction runs
    // the other way, so the engine goes first.
    ScopedTempDir assets;
    ScopedEnv assetEnv{"KITRESCUE_ASSETS", assets.path()};
    ScopedEnv driver{"SDL_AUDIODRIVER", std::string("dummy")};
    Engine engine;
};

TEST_F(AudioTest, EffectsOverlapWithoutStoppingVoicesOrMusic) {
    NullAudioBackend& null = Audio::UseNullBackend();
    Audio::PlayMusic("menu");
    AudioSource* effects = Source("swap");
    effects->volume = 0.5f;
    effects->Play();
    effects->PlayOneShot("pop");
    effects->PlayOneShot("pop", 0.5f);
    Audio::SetMasterVolume(0.5f);
    Audio::PlayOneShot("swap", 0.8f);

    // Each entry is the volume at the moment of play. The source's 0.5 gives 0.5 for its voice and
    // first one-shot and 0.5 * 0.5 = 0.25 for the second; the last is 0.8 * 0.5 = 0.4 because the
    // master volume was halved just before it.
    const std::vector<std::pair<Kind, float>> expected = {
        {Kind::Music, 1}, {Kind::Voice, 0.5f}, {Kind::OneShot, 0.5f}, {Kind::OneShot, 0.25f}, {Kind::OneShot, 0.4f}};
    // This has to stop the test on a mismatch, since the loop below indexes played by the expected
    // size.
    ASSERT_EQ(null.played.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(null.played[i].kind, expected[i].first) << i;
        EXPECT_FLOAT_EQ(null.played[i].volume, expected[i].second) << i;
    }
    EXPECT_TRUE(effects->isPlaying());
    EXPECT_TRUE(Audio::musicPlaying());
    EXPECT_FLOAT_EQ(null.musicVolume(), 0.5f);  // the master volume reaches music already playing

    effects->gameObject()->SetActive(false);  // a disabled source falls silent
    EXPECT_FALSE(effects->isPlaying());
    // The one-shots are not counted as live voices; only the looping voice was, and disabling its
    // object ended it.
    EXPECT_EQ(null.liveVoiceCount(), 0);
}

TEST_F(AudioTest, MutedEffectsStayQuietWhileTheMusicGoesOn) {
    NullAudioBackend& null = Audio::UseNullBackend();
    Audio::SetEffectsMuted(true);
    Audio::PlayOneShot("pop");
    Audio::PlayMusic("menu");
    AudioSource* voice = Source("swap");
    voice->Play();
    EXPECT_FALSE(voice->isPlaying());
    Audio::SetEffectsMuted(false);
    Audio::PlayOneShot("pop");
    // The muted pop and voice were dropped, not put off: after unmuting only the new pop joins the
    // music.
    ASSERT_EQ(null.played.size(), 2u);
    EXPECT_EQ(null.played[0].kind, Kind::Music);
    EXPECT_EQ(null.played[1].kind, Kind::OneShot);
}

TEST_F(AudioTest, SwitchedOffEffectsStayQuietWhateverAPredictionDoes) {
    NullAudioBackend& null = Audio::UseNullBackend();
    // Muting and enabling are separate switches, and an effect sounds only when it is enabled and
    // not muted.
    Audio::SetEffectsEnabled(false);
    Audio::PlayMusic("menu");
    // A prediction mutes and unmutes around its work; that must not turn the switch back on.
    for (const bool muted : {true, false}) {
        Audio::SetEffectsMuted(muted);
        Audio::PlayOneShot("pop");
        AudioSource* voice = Source("swap");
        voice->Play();
        EXPECT_FALSE(voice->isPlaying()) << "muted " << muted;
    }
    EXPECT_TRUE(Audio::musicPlaying());
    Audio::SetEffectsEnabled(true);
    Audio::PlayOneShot("pop");
    // Two rounds of pops and voices left no entry, in the muted round or the unmuted one.
    ASSERT_EQ(null.played.size(), 2u);
    EXPECT_EQ(null.played[0].kind, Kind::Music);
    EXPECT_EQ(null.played[1].kind, Kind::OneShot);
}

TEST_F(AudioTest, MusicPausesResumesAndRestartsFromTheBeginning) {
    NullAudioBackend& null = Audio::UseNullBackend();
    AudioSource* music = Source("menu", true);
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    // Pausing through the source acts on the shared player, so the static Audio queries see it as
    // well.
    music->Pause();
    EXPECT_TRUE(Audio::musicPaused());
    EXPECT_FALSE(music->isPlaying());
    music->UnPause();
    EXPECT_TRUE(Audio::musicPlaying());
    EXPECT_EQ(null.played.size(), 1u);  // resuming is not a restart

    music->clip = "game";
    music->Play();
    EXPECT_EQ(null.played.back().clip, "game");
    Audio::SetMusicClip("menu");  // a new clip stops the old one until it is played
    EXPECT_FALSE(music->isPlaying());
    // Without an argument this plays the clip last set, here "menu".
    Audio::PlayMusic();
    EXPECT_EQ(null.played.back().clip, "menu");
    EXPECT_TRUE(null.played.back().loop);
    Audio::PauseMusic();
    Audio::PlayMusic();  // Play after Pause starts over, as the music switches expect
    // The four plays are menu, game, menu and the restarted menu; the UnPause above added none.
    EXPECT_EQ(null.played.size(), 4u);
    EXPECT_TRUE(Audio::musicPlaying());
}

TEST_F(AudioTest, MissingClipIsLoggedOnceAndPlaysNothing) {
    NullAudioBackend& null = Audio::UseNullBackend();
    AudioSource* source = Source("ghost");
    for (int i = 0; i < 3; ++i) {
        Audio::PlayOneShot("ghost");
        source->Play();
    }
    Audio::PlayMusic("ghost");
    EXPECT_TRUE(null.played.empty());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(Audio::musicPlaying());
    // Seven requests named the missing clip, three one-shots, three voice plays and one for music,
    // and they share a single error.
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_TRUE(Log::Contains("ghost"));
}

TEST_F(AudioTest, OggIsPreferredOverWav) {
    NullAudioBackend& null = Audio::UseNullBackend();
    // Now pop exists in both formats and swap only as WAV, which covers the preference and the
    // fallback. Plain text will do because the silent backend only notes the path.
    assets.Write("audio/pop.ogg", "not decoded by the silent backend");
    Audio::PlayOneShot("pop");
    Audio::PlayOneShot("swap");
    EXPECT_EQ(null.files["pop"], assets / "audio/pop.ogg");
    EXPECT_EQ(null.files["swap"], assets / "audio/swap.wav");
}

TEST_F(AudioTest, DummyDriverOpensADeviceThatMixesEffectsAndMusic) {
    ASSERT_TRUE(Audio::Init());
    ASSERT_TRUE(Audio::deviceOpen());
    // The cast holds only because Init succeeded above and left the SDL backend in place; with the
    // silent backend it would be invalid.
    auto& sdl = static_cast<SdlAudioBackend&>(Audio::backend());
    Audio::PlayOneShot("pop");
    Audio::PlayOneShot("pop");
    AudioSource* voice = Source("swap");
    voice->Play();
    EXPECT_EQ(sdl.playingChannelCount(), 3);  // one-second clips: all still sounding
    voice->Pause();
    EXPECT_FALSE(voice->isPlaying());
    // A paused voice no longer counts as playing, which leaves the two pops.
    EXPECT_EQ(sdl.playingChannelCount(), 2);

    Audio::PlayMusic("menu");
    EXPECT_TRUE(Audio::musicPlaying());
    Audio::PauseMusic();
    EXPECT_TRUE(Audio::musicPaused());
    EXPECT_FALSE(Audio::musicPlaying());
    Audio::ResumeMusic();
    EXPECT_TRUE(Audio::musicPlaying());
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AudioTest, EffectsDecodedAheadPlayAndABrokenOneIsLoggedAtItsFirstPlay) {
    std::ofstream(assets / "audio/broken.wav") << "no sound here";
    // The roles decide what is decoded ahead. The entry "odd" has no file and a number for its
    // role, and must be passed over without an error.
    std::ofstream(assets / "audio/clips.json") << R"({"clips": {
        "pop": {"file": "pop.wav", "role": "effect"}, "broken": {"file": "broken.wav", "role": "effect"},
        "menu": {"file": "menu.wav", "role": "music"}, "odd": {"role": 3}}})";
    ASSERT_TRUE(Audio::Init());
    Audio::DecodeEffectsAhead();
    Audio::DecodeEffectsAhead();  // once is enough
    auto& sdl = static_cast<SdlAudioBackend&>(Audio::backend());
    EXPECT_EQ(Log::ErrorCount(), 0);  // a broken effect is not told of before it plays
    Audio::PlayOneShot("pop");
    Audio::PlayOneShot("pop");
    EXPECT_EQ(sdl.playingChannelCount(), 2);
    Audio::PlayOneShot("broken");
    Audio::PlayOneShot("broken");
    EXPECT_EQ(sdl.playingChannelCount(), 2);
    // The second play of the broken clip adds neither a channel nor another line.
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_TRUE(Log::Contains("cannot decode " + assets / "audio/broken.wav"));
    Audio::PlayMusic("menu");
    EXPECT_TRUE(Audio::musicPlaying());
}

TEST_F(AudioTest, WithoutADeviceOneLineIsLoggedAndTheGameRunsSilently) {
    // This overrides the fixture's dummy driver until the end of the test and then puts it back.
    ScopedEnv noDriver("SDL_AUDIODRIVER", std::string("no-such-driver"));
    EXPECT_FALSE(Audio::Init());
    EXPECT_FALSE(Audio::deviceOpen());
    EXPECT_EQ(Log::Lines().size(), 1u);
    Audio::PlayOneShot("pop");
    Source("menu", true)->Play();
    // A whole frame is run as well, to show that the regular update does not repeat the complaint.
    engine.Frame();
    EXPECT_EQ(Log::Lines().size(), 1u);
}

}  // namespace
