/*
 * Checks which effects and music the game plays, and that the audio and colour blind switches keep
 * their state, by reading what a null backend records. Every test runs an engine over a temporary
 * data folder, and StartRun replaces that engine and resets the statics, so a second run knows
 * only what the first one stored. Sounds are asked for through SoundCues, the manager or the
 * switches of a settings panel, and the tests then look at the shared `null->played` list and the
 * state of Audio. That list also holds the music, which Effects leaves out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/SoundCues.h"
#include "gameplay/ProgressStore.h"
#include "platform/app/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Settings.h"
#include "scenes/audio/AudioClipManager.h"
#include "scenes/audio/ColourBlindSetting.h"
#include "scenes/audio/CustomToggle.h"
#include "scenes/audio/GameAudioSetting.h"
#include "scenes/audio/SettingsPanel.h"
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"

namespace {

using Kind = NullAudioBackend::Played::Kind;

// The manager's operations by the names its callers use.
const std::map<std::string, SoundCue> kCueByOperation = {
    {"TapButton", SoundCue::TapButton},     {"ReleaseButton", SoundCue::ReleaseButton},
    {"PopupApprear", SoundCue::PopupApprear}, {"Win", SoundCue::Win},
    {"Fail", SoundCue::Fail},               {"TallyStar", SoundCue::TallyStar},
    {"ReadyGo", SoundCue::ReadyGo},         {"Swap", SoundCue::Swap},
    {"Throw", SoundCue::Throw},             {"Bounce", SoundCue::Bounce},
    {"BounceHit", SoundCue::BounceHit},     {"Pop", SoundCue::Pop},
    {"MetaPop", SoundCue::MetaPop},         {"SpikePop", SoundCue::SpikePop},
    {"SpikeHit", SoundCue::SpikeHit},       {"Land", SoundCue::Land},
    {"MorphChange", SoundCue::MorphChange}, {"Explosion", SoundCue::Explosion},
    {"BadBoonLaugh", SoundCue::BadBoonLaugh}, {"BadBoonHit", SoundCue::BadBoonHit},
    {"DeathActive", SoundCue::DeathActive}, {"DeathHit", SoundCue::DeathHit},
    {"LanternTap", SoundCue::LanternTap},   {"LanternFill", SoundCue::LanternFill},
    {"LanternFull", SoundCue::LanternFull}, {"MamaHappy", SoundCue::MamaHappy},
    {"MamaSad", SoundCue::MamaSad},         {"Cry", SoundCue::Cry},
    {"UnLockEnd", SoundCue::UnLockEnd},     {"Vine", SoundCue::Vine},
    {"Fire", SoundCue::Fire},               {"Sun", SoundCue::Sun},
    {"Water", SoundCue::Water},             {"Dragon1", SoundCue::Dragon1},
    {"Dragon2", SoundCue::Dragon2},         {"Combo1", SoundCue::Combo1},
    {"Combo2", SoundCue::Combo2},           {"Combo3", SoundCue::Combo3},
    {"Combo4", SoundCue::Combo4},           {"Burst", SoundCue::Burst},
    {"Shoot", SoundCue::Shoot},
};

/// The clip each operation must play, as the clip table of the sound files says it.
std::map<std::string, std::string> ClipByOperation() {
    // A missing or malformed file does not throw: the parse yields a discarded value, which is no
    // object, so the map comes back empty and the size check in the test fails instead.
    std::ifstream file(std::filesystem::path(KR_SOURCE_ASSET_DIR) / "audio" / "clips.json");
    const nlohmann::json manifest = nlohmann::json::parse(file, nullptr, false);
    std::map<std::string, std::string> clips;
    if (!manifest.is_object()) return clips;
    // Clips that name no operation are passed over. Only the stem of the file is kept, so
    // "sfx/pop.ogg" would become "pop", the form in which the backend reports a clip. Two clips
    // with the same operation leave one entry, which shows up as a wrong size.
    for (const auto& [name, clip] : manifest["clips"].items())
        if (clip.contains("operation")) clips[clip["operation"]] = std::filesystem::path(clip.value("file", "")).stem();
    return clips;
}

/// One run of the game: an engine over a data folder that outlives it, so a second run finds
/// what the first one stored.
class AudioRunTest : public ::testing::Test {
protected:
    // The order of these members matters: the folder must exist before dataDir reads its path, and
    // destruction runs backwards, so the engine is gone before the variable is restored and the
    // folder released.
    ScopedTempDir dir;
    ScopedEnv dataDir{"BUBBLE_DATA_DIR", dir.path()};
    std::unique_ptr<Engine> engine;
    // Not owned here. It points at the backend that the latest StartRun installed, so it must not
    // be copied and used across a restart.
    NullAudioBackend* null = nullptr;

    void SetUp() override { StartRun(); }
    void TearDown() override {
        // The engine goes first, so that its objects are destroyed while the statics they may
        // refer to still stand.
        engine.reset();
        AudioClipManager::ResetStatics();
        ProgressStore::ResetShared();
        Settings::Reset();
    }

    /// Ends the run in progress (if any) and starts a new one, as a restart of the program does.
    void StartRun() {
        engine.reset();
        AudioClipManager::ResetStatics();
        // Dropping the state held in memory is what makes the restart honest: without it the next
        // run could pass on values left in the statics and never read the data folder.
        ProgressStore::ResetShared();
        Settings::Reset();
        engine = std::make_unique<Engine>();
        null = &Audio::UseNullBackend();
    }

    /// The effects played since `from`.
    std::vector<std::string> Effects(size_t from = 0) const {
        // `from` is an index into the whole `played` list, music included, so callers take it from
        // `null->played.size()` and not from an earlier result of this method. With music, pop and
        // win recorded, both 0 and 1 give pop and win.
        std::vector<std::string> clips;
        for (size_t i = from; i < null->played.size(); ++i)
            if (null->played[i].kind != Kind::Music) clips.push_back(null->played[i].clip);
        return clips;
    }
    /// Every cue, once.
    static void PlayEveryCue() {
        // Relies on the cue values running from 0 to kCount - 1 without gaps.
        for (int i = 0; i < SoundCues::kCount; ++i) SoundCues::Play(static_cast<SoundCue>(i));
    }
};

TEST_F(AudioRunTest, EveryOperationPlaysTheClipTheClipTableGivesIt) {
    const std::map<std::string, std::string> expected = ClipByOperation();
    // Equal sizes here, together with the lookup of each operation below, prove that both maps
    // hold the same keys. The lookup alone would not notice an extra operation in the clip table.
    ASSERT_EQ(expected.size(), kCueByOperation.size()) << "an operation without a clip, or a clip without one";
    AudioClipManager* manager = AudioClipManager::Ensure();
    for (const auto& [operation, cue] : kCueByOperation) {
        // Marks the end of the list so that only the two plays of this round are compared. Both
        // routes must give the same clip, hence the clip is expected twice.
        const size_t before = null->played.size();
        SoundCues::Play(cue);  // the way the play reaches the manager
        manager->PlayCue(cue);
        const auto it = expected.find(operation);
        ASSERT_NE(it, expected.end()) << operation;
        EXPECT_EQ(Effects(before), (std::vector<std::string>{it->second, it->second})) << operation;
    }
}

TEST_F(AudioRunTest, SoundOffSilencesEveryEffectAndLeavesTheMusic) {
    AudioClipManager* manager = AudioClipManager::Ensure();
    // The music has to be running before the switch is used, or the later check that it still
    // plays would say nothing about the switch.
    manager->Play();
    ASSERT_TRUE(Audio::musicPlaying());
    GameAudioSetting::SetSFXEnable(false);
    PlayEveryCue();
    EXPECT_EQ(Effects(), std::vector<std::string>{});
    EXPECT_TRUE(Audio::musicPlaying());
    // The default passed is the opposite of the expected value, so a key that was not stored fails
    // the check.
    EXPECT_FALSE(ProgressStore::Shared().GetBool(GameAudioSetting::kSoundKey, true));
    GameAudioSetting::SetSFXEnable(true);
    PlayEveryCue();
    // Counts from the start of the run. The silent pass added nothing, so the total is one effect
    // for each cue; a cue that played twice or not at all would change it.
    EXPECT_EQ(Effects().size(), static_cast<size_t>(SoundCues::kCount));
}

TEST_F(AudioRunTest, OnlyTheFirstManagerPlaysAndItOutlivesASceneLoad) {
    engine->scenes().Register("One", 0, [] { AudioClipManager::Ensure(); });
    engine->scenes().Register("Two", 1, [] {
        // A scene that carries a manager object of its own.
        GameObject* own = GameObject::Create("AudioClipManager");
        own->AddComponent<AudioSource>();
        // The source is added first because the manager is handed it by assignment; nothing else
        // in this builder connects the two.
        own->AddComponent<AudioClipManager>()->audio = own->GetComponent<AudioSource>();
    });
    engine->scenes().LoadScene("One");
    engine->Frame();
    // Kept as a plain pointer across the next load, which is valid only because the first
    // manager's object survives the change of scene.
    AudioClipManager* first = AudioClipManager::instance;
    ASSERT_NE(first, nullptr);
    engine->scenes().LoadScene("Two");
    engine->Frame();
    EXPECT_EQ(AudioClipManager::instance, first) << "the first manager stays the one in use";
    std::vector<AudioClipManager*> managers;
    // Only root objects are searched, which is enough here: the kept manager and the one built by
    // scene "Two" both sit on roots.
    for (GameObject* root : engine->world().Roots())
        if (auto* m = root->GetComponent<AudioClipManager>()) managers.push_back(m);
    ASSERT_EQ(managers.size(), 2u) << "the first one kept, the second one in its scene";
    // Both managers get the same call, so a single "pop" shows that the second one stays mute.
    for (AudioClipManager* m : managers) m->Pop();
    EXPECT_EQ(Effects(), std::vector<std::string>{"pop"}) << "only the first manager plays";
}

TEST_F(AudioRunTest, MusicOffPausesAndOnStartsTheTrackAgain) {
    AudioClipManager* manager = AudioClipManager::Ensure();
    manager->Play();
    GameAudioSetting::SetMusicEnable(false);
    EXPECT_TRUE(Audio::musicPaused());
    // An interstitial's pause and play while the music is off: silence stays.
    manager->Pause();
    manager->Play();
    EXPECT_FALSE(Audio::musicPlaying());
    // Taken after the pause and play above, so that only what the switch itself causes is counted.
    const size_t before = null->played.size();
    GameAudioSetting::SetMusicEnable(true);
    EXPECT_TRUE(Audio::musicPlaying());
    // A resumed track would add no entry to the list, which is how a start from the beginning is
    // told from a mere unpause.
    ASSERT_EQ(null->played.size(), before + 1) << "turning music on starts the clip from its beginning";
    EXPECT_EQ(null->played.back().clip, manager->menuMusic);
    EXPECT_TRUE(ProgressStore::Shared().GetBool(GameAudioSetting::kMusicKey, false));
}

/// The switches as the player left them in one run, as the next run must find them.
struct RestoreCase {
    const char* name;
    bool sound, music;
};
// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const RestoreCase& k, std::ostream* os) { *os << k.name; }
class AudioRestoreTest : public AudioRunTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(AudioRestoreTest, TheNextRunStartsWithTheSwitchesLeftWithoutOpeningTheSettings) {
    const RestoreCase& k = GetParam();
    AudioClipManager::Ensure();
    GameAudioSetting::SetSFXEnable(k.sound);
    GameAudioSetting::SetMusicEnable(k.music);
    // Clears the static switches, so the values checked below can only come from what was stored
    // before.
    StartRun();
    AudioClipManager* manager = AudioClipManager::Ensure();
    EXPECT_EQ(AudioClipManager::isSound, k.sound);
    EXPECT_EQ(AudioClipManager::isMusic, k.music);
    // Music is asked for even when its switch is off, since the restored switch has to hold it
    // back. Without this call the "off" cases would pass for the wrong reason.
    manager->Play();
    PlayEveryCue();
    EXPECT_EQ(Effects().empty(), !k.sound);
    EXPECT_EQ(Audio::musicPlaying(), k.music);
}

// Covers the four combinations, so a run that swaps the two switches or restores just one of them
// fails at least one case. The names become part of the test names and so must stay plain letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Switches, AudioRestoreTest,
                         ::testing::Values(RestoreCase{"BothOff", false, false}, RestoreCase{"SoundOff", false, true},
                                           RestoreCase{"MusicOff", true, false}, RestoreCase{"BothOn", true, true}),
                         [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

/// The settings panel a scene places, on a canvas of its own.
class SettingsPanelTest : public AudioRunTest {
protected:
    // Each call makes a further canvas with a panel under it, and the returned handles lead to the
    // switches. The panel starts closed, so tests activate its root themselves.
    SettingsPopup Place() {
        GameObject* canvas = GameObject::Create("Canvas");
        return SettingsPanel::Place(&canvas->transform());
    }
};

TEST_F(SettingsPanelTest, ShowingItWithMusicStoredOffPausesTheMusicAtOnce) {
    AudioClipManager* manager = AudioClipManager::Ensure();
    manager->Play();
    const SettingsPopup panel = Place();
    EXPECT_FALSE(panel.frame.root->activeSelf()) << "placed closed";
    // Writing to the store directly leaves the running music untouched, so the pause seen below
    // must come from the panel reading the store when it is shown.
    ProgressStore::Shared().SetBool(GameAudioSetting::kMusicKey, false);  // stored by another panel
    panel.frame.root->SetActive(true);
    EXPECT_TRUE(Audio::musicPaused());
    EXPECT_FALSE(panel.music->toggleState);
    EXPECT_TRUE(panel.music->OffGroup->activeSelf());
    EXPECT_FALSE(panel.music->OnGroup->activeSelf());
    EXPECT_TRUE(panel.sound->toggleState);
}

TEST_F(SettingsPanelTest, ShowingItWithMusicOnLetsTheTrackGoOn) {
    AudioClipManager* manager = AudioClipManager::Ensure();
    manager->Play();
    const SettingsPopup panel = Place();
    // Counted once the music runs; any restart caused by showing or hiding the panel would append
    // an entry.
    const size_t before = null->played.size();
    for (int i = 0; i < 3; ++i) {
        panel.frame.root->SetActive(true);
        panel.frame.root->SetActive(false);
    }
    EXPECT_EQ(null->played.size(), before) << "opening the settings started the music over";
    EXPECT_TRUE(Audio::musicPlaying());
}

TEST_F(SettingsPanelTest, TheSwitchesTapSoundsAndApplyTheirNewState) {
    AudioClipManager* manager = AudioClipManager::Ensure();
    manager->Play();
    const SettingsPopup panel = Place();
    panel.frame.root->SetActive(true);
    panel.sound->Toggle();
    EXPECT_EQ(Effects(), std::vector<std::string>{"button_tap"}) << "the tap sounds before the sound goes off";
    EXPECT_FALSE(AudioClipManager::isSound);
    panel.music->Toggle();
    EXPECT_FALSE(AudioClipManager::isMusic);
    EXPECT_TRUE(Audio::musicPaused());
    // The tap is played before the new state applies, so here it still meets the sound switched
    // off. The list therefore keeps its single entry from the first tap.
    panel.sound->Toggle();
    EXPECT_TRUE(AudioClipManager::isSound);
    EXPECT_EQ(Effects(), std::vector<std::string>{"button_tap"}) << "the tap of a switch turning sound on is silent";
}

TEST_F(SettingsPanelTest, TheColourBlindSwitchIsStoredAndShownOnTheNextRun) {
    {
        const SettingsPopup panel = Place();
        panel.frame.root->SetActive(true);
        EXPECT_FALSE(panel.colourBlind->toggleState) << "off until chosen";
        // HasKey is asked because a stored 0 and a missing key would both show the switch as off.
        EXPECT_FALSE(Settings::HasKey(ColourBlindSetting::kKey)) << "showing the panel stores nothing";
        panel.colourBlind->Toggle();
        // The default of -1 is neither of the stored values 0 and 1, so a missing key cannot pass
        // for either.
        EXPECT_EQ(Settings::GetInt(ColourBlindSetting::kKey, -1), 1);
    }
    engine->Frame();  // the stored settings reach the disk at the end of the frame
    StartRun();
    EXPECT_EQ(Settings::GetInt(ColourBlindSetting::kKey, -1), 1);
    const SettingsPopup panel = Place();
    panel.frame.root->SetActive(true);
    EXPECT_TRUE(panel.colourBlind->toggleState);
    EXPECT_TRUE(panel.colourBlind->OnGroup->activeSelf());
    // Switching off again stores 0 and does not remove the key.
    panel.colourBlind->Toggle();
    EXPECT_EQ(Settings::GetInt(ColourBlindSetting::kKey, -1), 0);
}

}  // namespace
