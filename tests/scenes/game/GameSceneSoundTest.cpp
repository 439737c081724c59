#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "gameplay/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/GameObject.h"
#include "scenes/audio/GameAudioSetting.h"
#include "scenes/game/GameSceneFixture.h"

namespace {

using Kind = NullAudioBackend::Played::Kind;

/// The sound switch over a whole shot: the throw, its bounce off a wall, the pop of the top row
/// and the fall of the row hanging from it, with the kit freed from it.
class GameSceneSoundTest : public GameSceneFixture {
protected:
    void TearDown() override {
        Audio::SetEffectsEnabled(true);
        GameSceneFixture::TearDown();
    }

    /// Off the right wall a little under the board, so the shot climbs into the blue top row
    /// right of the red half row: the blues pop and the reds, kit and all, fall.
    void ThrowOffTheRightWall() {
        const float pitch = BoardGeometry::BUBBLE_RADIUS;
        ThrowAt({BoardGeometry::RightWall, BoardGeometry::TopLimit - 2.5f * pitch, 0});
        const GameManager* gm = GameManager::currentInstance;
        ASSERT_NE(gm, nullptr);
        ASSERT_TRUE(engine.RunUntil([gm] { return gm->isCompleted; }, 10 * 60)) << "the shot freed no kit";
        engine.RunFrames(60);  // the fallen bubbles break
    }

    /// The effects started since `from` (the music is not an effect).
    static std::vector<std::string> Effects(const NullAudioBackend& null, size_t from) {
        std::vector<std::string> clips;
        for (size_t i = from; i < null.played.size(); ++i)
            if (null.played[i].kind != Kind::Music) clips.push_back(null.played[i].clip);
        return clips;
    }
    static bool Has(const std::vector<std::string>& clips, const char* clip) {
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
};

struct SwitchCase {
    const char* name;
    bool storedOn;   // the switch as an earlier run left it
    bool turnedOff;  // turned off in the settings before the shot
    bool expectSound;
};
void PrintTo(const SwitchCase& k, std::ostream* os) { *os << k.name; }

class GameSceneSoundSwitchTest : public GameSceneSoundTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(GameSceneSoundSwitchTest, SilencesEveryEffectOfAShotAndOnlyThat) {
    const SwitchCase& k = GetParam();
    Audio::SetEffectsEnabled(true);  // a fresh run: nothing but the stored switch says otherwise
    ProgressStore::Shared().SetBool("AudioEnable", k.storedOn);
    NullAudioBackend& null = Audio::UseNullBackend();
    Load(540, 960);
    if (k.turnedOff) GameAudioSetting::SetSFXEnable(false);
    const size_t beforeShot = null.played.size();
    ThrowOffTheRightWall();

    const std::vector<std::string> shot = Effects(null, beforeShot);
    if (k.expectSound) {
        // The gameplay's throw, and the board's bounce, pop and freed kit.
        for (const char* clip : {"throw", "bounce", "pop", "kit_unlock"}) EXPECT_TRUE(Has(shot, clip)) << clip;
    } else {
        EXPECT_EQ(Effects(null, k.turnedOff ? beforeShot : 0), std::vector<std::string>{});
    }
    EXPECT_TRUE(Audio::musicPlaying()) << "the switch is for effects; the music has its own";
}

INSTANTIATE_TEST_SUITE_P(Switch, GameSceneSoundSwitchTest,
                         ::testing::Values(SwitchCase{"On", true, false, true},
                                           SwitchCase{"TurnedOffInTheSettings", true, true, false},
                                           SwitchCase{"StoredOffByAnEarlierRun", false, false, false}),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

}  // namespace
