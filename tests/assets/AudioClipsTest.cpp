/*
 * Checks the shipped audio three ways: the clip table against a fixed list of fields, the table
 * against the files in the audio folder, and the decoded sound against limits on length, level and
 * clicks. The base fixture parses clips.json before each test and indexes clip names by field, and
 * the tests look clips up through that index. The derived fixture adds an open SDL mixer on the
 * dummy driver, so decoding yields samples already converted to the device format. Checks on
 * single clips are non-fatal, so one run can report several bad clips.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The audio manager's clip fields, each with the operation that plays it (none for the clips it
// holds but never plays). clips.json must carry every one of them under exactly this spelling.
struct ManagerClip {
    const char* field;
    // Empty for a clip that is held but not played; such a clip must have an empty or absent
    // "operation" in the table.
    const char* operation;
};

// clang-format off
const std::vector<ManagerClip> kEffectClips = {
    {"sfxButtonTap", "TapButton"},     {"sfxButtonRelease", "ReleaseButton"}, {"sfxPopupApprear", "PopupApprear"},
    {"sfxVictory3", "Win"},            {"sfxFailed1", "Fail"},                {"sfxTallyStar", "TallyStar"},
    {"sfxReadyGo", "ReadyGo"},         {"sfxSwap", "Swap"},                   {"sfxThrow", "Throw"},
    {"sfxBounce", "Bounce"},           {"sfxBounceHit", "BounceHit"},         {"sfxPop", "Pop"},
    {"sfxMetalPop", "MetaPop"},        {"sfxSpikePop", "SpikePop"},           {"sfxSpikeHit", "SpikeHit"},
    {"sfxBubbleLand", "Land"},         {"sfxMorphChange", "MorphChange"},     {"sfxBomb", "Explosion"},
    {"sfxBadBoonLaugh", "BadBoonLaugh"}, {"sfxBadBoonHit", "BadBoonHit"},     {"sfxDeathActive", "DeathActive"},
    {"sfxDeathHit", "DeathHit"},       {"sfxLantern[0]", "LanternTap"},       {"sfxLantern[1]", "LanternFill"},
    {"sfxLantern[2]", "LanternFull"},  {"sfxMama[0]", "MamaHappy"},           {"sfxMama[1]", "MamaSad"},
    {"sfxKits[0]", "Cry"},             {"sfxKits[1]", "UnLockEnd"},           {"sfxEffect[0]", "Vine"},
    {"sfxEffect[1]", "Fire"},          {"sfxEffect[2]", "Sun"},               {"sfxEffect[3]", "Water"},
    {"sfxEffect[4]", "Dragon1"},       {"sfxEffect[5]", "Dragon2"},           {"sfxCombo[0]", "Combo1"},
    {"sfxCombo[1]", "Combo2"},         {"sfxCombo[2]", "Combo3"},             {"sfxCombo[3]", "Combo4"},
    {"sfxFirework[0]", "Burst"},       {"sfxFirework[1]", "Shoot"},
    {"sfxExplosion", ""}, {"sfxCoin", ""}, {"sfxTouched", ""}, {"sfxDrop", ""}, {"sfxArrow", ""},
    {"sfxVictory1", ""}, {"sfxVictory2", ""}, {"sfxFailed2", ""},
};
// clang-format on

const fs::path kAudioDir = fs::path(KR_SOURCE_ASSET_DIR) / "audio";

// Decoded clips must stay this far under full scale (a clipped sample reads 32767) and start and
// end near silence, so no click is heard when one starts or is cut.
constexpr int kClipLevel = 32700;
constexpr int kEdgeLevel = 700;  // about -33 dBFS
// In seconds; at 44100 Hz this allows the listed length to be off by 441 frames.
constexpr double kLengthSlack = 0.01;

// A file that cannot be opened gives a null value and bad JSON gives a discarded one, since parse
// is told not to throw. Neither is an object, so the single check in SetUp covers both.
json ReadManifest() {
    std::ifstream file(kAudioDir / "clips.json");
    if (!file) return json();
    return json::parse(file, nullptr, false);
}

class AudioClipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        manifest = ReadManifest();
        // The order of the three tests matters: operator[] on a non-const json would insert a
        // missing "clips" key, so contains() has to come first. A fatal failure here makes gtest
        // skip the test body.
        ASSERT_TRUE(manifest.is_object() && manifest.contains("clips") && manifest["clips"].is_object())
            << "no readable clip table at " << (kAudioDir / "clips.json");
        // Two clips naming the same field both land in its list, which is how ClipOf detects the
        // duplicate. Clips without a field gather under the empty string.
        for (const auto& [name, clip] : manifest["clips"].items()) byField[clip.value("field", "")].push_back(name);
    }

    // The one clip held by the field, or null (with a failure) when there is none or several.
    const json* ClipOf(const std::string& field) {
        const auto it = byField.find(field);
        if (it == byField.end() || it->second.size() != 1) {
            // Non-fatal, so the caller's loop can go on to the next field.
            ADD_FAILURE() << field << " is held by " << (it == byField.end() ? 0 : it->second.size())
                          << " clips in clips.json";
            return nullptr;
        }
        // Points into the fixture's manifest, so it stays valid only while the manifest is left
        // unchanged. The name came from that table, so operator[] inserts nothing here.
        return &manifest["clips"][it->second.front()];
    }

    json manifest;
    std::map<std::string, std::vector<std::string>> byField;
};

TEST_F(AudioClipsTest, EveryFieldOfTheAudioManagerHasOneClipPlayedByItsOperation) {
    for (const ManagerClip& expected : kEffectClips) {
        const json* clip = ClipOf(expected.field);
        if (!clip) continue;
        EXPECT_EQ(clip->value("role", ""), "effect") << expected.field;
        // value() returns a std::string here, so this compares text and not pointers.
        EXPECT_EQ(clip->value("operation", ""), expected.operation) << expected.field;
        // A missing "loop" counts as false: effects may leave it out, music may not.
        EXPECT_FALSE(clip->value("loop", false)) << expected.field;
    }
    for (const char* field : {"menuMusic", "gameMusic"}) {
        const json* clip = ClipOf(field);
        if (!clip) continue;
        EXPECT_EQ(clip->value("role", ""), "music") << field;
        EXPECT_TRUE(clip->value("loop", false)) << field;
    }
    // The game scene hands its own music field to the player; it must name the game theme.
    const json* game = ClipOf("gameMusic");
    if (game) {
        EXPECT_EQ(game->value("sceneField", ""), "gamebackgroundMusic");
    }
}

TEST_F(AudioClipsTest, EveryListedClipIsShippedUnderItsNameAndNothingElseIs) {
    std::set<std::string> listed;
    for (const auto& [name, clip] : manifest["clips"].items()) {
        const std::string file = clip.value("file", "");
        // The engine finds a clip by its name as file stem, so the two must agree.
        EXPECT_EQ(fs::path(file).stem().string(), name);
        // An entry without a file fails here too, because the path is then the folder itself and
        // not a regular file.
        EXPECT_TRUE(fs::is_regular_file(kAudioDir / file)) << file << " is listed but missing";
        listed.insert(file);
    }
    // The reverse direction: sound files in the folder must be in the table. The scan does not
    // enter subfolders, and other extensions, such as that of clips.json, are passed over.
    for (const fs::directory_entry& entry : fs::directory_iterator(kAudioDir)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".ogg" || ext == ".wav") {
            EXPECT_EQ(listed.count(entry.path().filename().string()), 1u) << entry.path() << " is not listed";
        }
    }
}

// The decoded samples of a clip as the mixer plays them: interleaved, 16-bit, device channels.
struct Decoded {
    // Holds frames × channels values, so sample i belongs to channel i % channels.
    std::vector<int16_t> samples;
    int channels = 0;
    int rate = 0;

    // 88200 samples in 2 channels at 44100 Hz give 1.0 second. It divides by both fields, so it
    // needs a Decoded that Decode has filled.
    double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
    int Peak() const {
        int peak = 0;
        // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
        for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
    }
    // The largest sample among the first or last `frames` frames.
    int EdgePeak(bool atEnd, size_t frames) const {
        // Capped at the clip's size, so a clip shorter than the edge is examined whole instead of
        // being read out of range.
        const size_t count = std::min(samples.size(), frames * channels);
        // With 1000 stereo samples and 22 frames, count is 44 and the end edge covers samples 956
        // to 999.
        const size_t from = atEnd ? samples.size() - count : 0;
        int peak = 0;
        for (size_t i = from; i < from + count; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        return peak;
    }
};

class AudioClipsDecodeTest : public AudioClipsTest {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp returns from that function alone, so the lines below
        // still run before gtest skips the body.
        AudioClipsTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG);
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        Uint16 format = 0;
        // The device may settle on another rate or channel count than requested, and chunks are
        // converted to what it really uses, so the later arithmetic takes the queried values.
        Mix_QuerySpec(&rate, &format, &channels);
        // Decode reads the chunk's bytes as int16_t, which holds only for this format.
        ASSERT_EQ(format, AUDIO_S16SYS);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the mixer's device closes before the audio subsystem it runs
        // on.
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // False (with the mixer's reason) when the file does not decode.
    bool Decode(const std::string& file, Decoded& out) {
        Mix_Chunk* chunk = Mix_LoadWAV((kAudioDir / file).string().c_str());
        if (!chunk) {
            ADD_FAILURE() << file << " does not decode: " << Mix_GetError();
            return false;
        }
        const auto* data = reinterpret_cast<const int16_t*>(chunk->abuf);
        // alen counts bytes: 8 bytes are 4 samples, or 2 stereo frames. The copy has to be made
        // before the chunk is freed below.
        out.samples.assign(data, data + chunk->alen / sizeof(int16_t));
        out.channels = channels;
        out.rate = rate;
        Mix_FreeChunk(chunk);
        // A chunk without samples also gives false, so callers never index into an empty vector.
        return !out.samples.empty();
    }

    // A member, so it is constructed before SetUp starts SDL audio, which reads this variable to
    // choose a driver. The dummy driver needs no sound hardware.
    ScopedEnv driver{"SDL_AUDIODRIVER", std::string("dummy")};
    int rate = 0;
    int channels = 0;
};

TEST_F(AudioClipsDecodeTest, EveryClipDecodesToItsListedLengthWithoutClippingOrClicks) {
    // 44100 / 2000 gives 22 whole frames.
    const size_t edgeFrames = static_cast<size_t>(rate) / 2000;  // half a millisecond
    for (const auto& [name, clip] : manifest["clips"].items()) {
        Decoded sound;
        if (!Decode(clip.value("file", ""), sound)) continue;
        const bool music = clip.value("role", "") == "music";
        EXPECT_NEAR(sound.Seconds(), clip.value("seconds", 0.0), kLengthSlack) << name;
        EXPECT_GE(sound.Seconds(), music ? 30.0 : 0.04) << name;
        EXPECT_LE(sound.Seconds(), music ? 60.0 : 3.0) << name;
        EXPECT_LT(sound.Peak(), kClipLevel) << name;
        // Integer division makes the floor 4087, about -18 dBFS.
        EXPECT_GT(sound.Peak(), kClipLevel / 8) << name << " is too quiet";
        // Music is exempt because it loops: what counts there is the join of end to start, which
        // the next test measures.
        if (!music) {
            // Just the first frame is tested, so a sharp attack right after a quiet first frame is
            // allowed.
            EXPECT_LT(sound.EdgePeak(false, 1), kEdgeLevel) << name << " starts on a step";
            EXPECT_LT(sound.EdgePeak(true, edgeFrames), kEdgeLevel) << name << " stops on a step";
        }
    }
}

TEST_F(AudioClipsDecodeTest, MusicLoopsJoinTheirEndToTheirStart) {
    for (const char* field : {"menuMusic", "gameMusic"}) {
        const json* clip = ClipOf(field);
        Decoded sound;
        if (!clip || !Decode(clip->value("file", ""), sound)) continue;
        const size_t n = sound.samples.size();
        for (int c = 0; c < sound.channels; ++c) {
            // The last frame's sample for this channel: with 1000 stereo samples, 998 and 999 are
            // compared with 0 and 1. A loop may start loud as long as it ends at nearly the same
            // value.
            const int last = sound.samples[n - sound.channels + c];
            const int first = sound.samples[c];
            EXPECT_LT(std::abs(first - last), kEdgeLevel) << field << " jumps at its loop point";
        }
    }
}

}  // namespace
