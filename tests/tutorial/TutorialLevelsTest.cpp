/*
 * Plays shipped tutorial levels in the full game scene at two screen sizes and answers each step
 * by touch. SetUp puts the real level and tutorial list behind the fixture's source; Shown then
 * works out from that list which steps to expect, and PassSteps waits for each, compares its text,
 * keeps a picture, answers it and waits for it to go. The moments must be passed in play order,
 * because the throw between them raises the later ones.
 */
#include <string>
#include <tuple>
#include <vector>

#include "board/catalogue/BubblePrefabManager.h"
#include "economy/CoinManager.h"
#include "gameplay/IBottle.h"
#include "gameplay/LanternKinds.h"
#include "level/FixtureSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Text.h"
#include "powerups/Bottle.h"
#include "scenes/game/GameSceneFixture.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialWorld.h"
#include "tutorial/TutorialStatics.h"

namespace {

struct ScreenSize {
    int width, height;
};

/// The first world's levels as shipped, with the shipped tutorial list, played from their first frame
/// through every step they show by touches on the screen only: each step is seen with its text,
/// answered as it asks, and gone afterwards.
class TutorialLevelsTest : public GameSceneFixture, public ::testing::WithParamInterface<std::tuple<int, ScreenSize>> {
protected:
    static int Level() { return std::get<0>(GetParam()); }
    void SetUp() override {
        GameSceneFixture::SetUp();
        // The assets have to be in the source before LoadData and LoadTutorial ask for them by
        // name. The global list is also emptied before it is loaded, so no steps of an earlier
        // test remain.
        source.Add("TutorialList", FixtureSource::Asset("TutorialList"));
        const int level = Level();
        source.Add(MapData::ResourceName(level), FixtureSource::Asset(MapData::ResourceName(level)));
        ASSERT_TRUE(GlobalData::PreloadedMapData[level].LoadData(level));
        GlobalData::SetCurrentLevel(level);
        GlobalData::lstTutorial.clear();
        ASSERT_TRUE(GlobalData::LoadTutorial());
        ForgetTutorialMarks(false);
    }
    void TearDown() override {
        ForgetTutorialMarks(true);
        GameSceneFixture::TearDown();
    }

    /// The steps of the level that show something, for that moment, in list order.
    std::vector<TutorialItem> Shown(TutorialAppear moment) const {
        std::vector<TutorialItem> steps;
        const TutorialWorld where = TutorialWorld::Of(Level());
        for (const TutorialItem& step : GlobalData::lstTutorial) {
            // A lantern-fill step with no known card picture fills its lanterns without showing
            // anything. Waiting for it in PassSteps would run into the time limit.
            const bool silent = step.tutorialAppear == TutorialAppear::laternFill &&
                                BubblePrefabManager::GetIndexOf(step.useArtPrefab) < 0;
            // The lantern-fill moment comes with the first throw's.
            const TutorialAppear at = step.tutorialAppear == TutorialAppear::laternFill ? TutorialAppear::afterFirstThrow
                                                                                         : step.tutorialAppear;
            // Since lantern-fill steps are moved to the first throw, asking for laternFill itself
            // gives an empty list.
            if (step.world == where.world && step.level == where.stage && at == moment && !silent) steps.push_back(step);
        }
        return steps;
    }

    static TutorialController* T() { return TutorialController::instance; }
    // A step appears either as the text bubble or as a picture card, so both are checked. The null
    // checks let it be called before the scene has a controller.
    static bool OnScreen() {
        const TutorialController* t = T();
        return t && ((t->helpContent && t->helpContent->activeSelf()) || (t->tutorial && t->tutorial->activeSelf()));
    }
    static std::string TextShown(const TutorialItem& step) {
        // A step with a picture writes to the card's text and not to the bubble's. A missing text
        // object reads as empty, which fails the comparison instead of crashing.
        const Text* text = step.useArtPrefab.empty() ? T()->txt.get() : T()->tutorialText.get();
        return text ? text->text : std::string();
    }
    /// A lantern in play, full and not yet in the loaded bubble, or short of full.
    int Lantern(bool full) const {
        for (const LanternKind& kind : LanternKinds::All()) {
            const bool isFull = c->bottles->Fill(kind.type) >= LanternKinds::FULL;
            const bool used = (IBottle::EffectID & kind.bit) != 0;
            // A full lantern whose bit is already in EffectID is skipped, because tapping it again
            // would not count as another use. With no match the result is 0, which TapLantern
            // refuses.
            if (c->bottles->IsInPlay(kind.type) && isFull == full && !(full && used)) return kind.type;
        }
        return 0;
    }
    /// Uses full lanterns one after the other until the step has every use it waits for.
    void UseLanterns() {
        while (T()->FillLantern > 0) {
            const int before = T()->FillLantern;
            TapLantern(Lantern(true));
            // Waits for the count to drop before the next tap. The assertion also ends the loop
            // when a tap has no effect, which would otherwise repeat forever.
            ASSERT_TRUE(engine.RunUntil([before] { return T()->FillLantern < before; }, 5 * 60));
        }
    }
    void TapLantern(int type) {
        ASSERT_NE(type, 0);
        render->Render();  // lays the canvas out, so the button's position is its screen point
        Tap(c->bottles->Button(type)->transform().position().xy());
    }

    /// Does what the step asks, as a player would.
    void Answer(const TutorialItem& step) {
        switch (step.dismissMethod) {
        // Seven seconds outlast a timed step, so it goes without any touch.
        case DismissMethod::afterFiveSecond: engine.RunFrames(7 * 60); break;
        case DismissMethod::afterClick:
        case DismissMethod::eitherFiveSecondOrClick: Tap(Screen(AimStart())); break;
        case DismissMethod::swapClick: Tap(Screen(c->swapBubbleArea->transform()->position())); break;
        case DismissMethod::laternToFill: UseLanterns(); break;
        case DismissMethod::buySomething:
            // Buying needs a lantern that still has room, hence the one short of full. Its tap
            // opens the popup, and the purchase is complete once the store has closed.
            TapLantern(Lantern(false));
            ASSERT_TRUE(UntilOpen(Store()->BuyBoosterPopup));
            TapChild(Store()->BuyBoosterPopup, "Buy");
            ASSERT_TRUE(UntilStoreCloses());
            break;
        }
    }
    void PassSteps(TutorialAppear moment) {
        for (const TutorialItem& step : Shown(moment)) {
            SCOPED_TRACE(step.text);
            ASSERT_TRUE(engine.RunUntil([] { return OnScreen(); }, 4 * 60));
            EXPECT_EQ(TextShown(step), BubblePrefabManager::GetTutorialText(step.text));
            // The step must also survive this second untouched; one that vanished by itself would
            // fail the next check before any answer is given.
            engine.RunFrames(60);  // past the lock of the show
            ASSERT_TRUE(OnScreen());
            render->Render();
            // Level, step and screen size together keep each picture's name distinct across the
            // parameter sets.
            Keep("L" + std::to_string(Level()) + "_" + step.text + "_" + std::to_string(std::get<1>(GetParam()).width) +
                 "x" + std::to_string(std::get<1>(GetParam()).height));
            Answer(step);
            EXPECT_TRUE(engine.RunUntil([] { return !OnScreen(); }, 4 * 60)) << "the step stays after its answer";
            EXPECT_FALSE(T()->HoldsPause());
        }
    }

    FixtureSource source;
};

TEST_P(TutorialLevelsTest, EveryStepOfTheLevelShowsAndGoesByTouches) {
    Load(std::get<1>(GetParam()).width, std::get<1>(GetParam()).height);
    ASSERT_NE(T(), nullptr);
    // Guards against an empty pass: without steps the loops below would check nothing and still
    // succeed.
    const bool anyStep = !Shown(TutorialAppear::afterReadyGo).empty() || !Shown(TutorialAppear::afterFirstThrow).empty();
    ASSERT_TRUE(anyStep);
    PassSteps(TutorialAppear::afterReadyGo);
    // The last step's lock may still be on, or the next bubble not yet loaded; a throw made then
    // would be lost and look like a step that held it back.
    ASSERT_TRUE(engine.RunUntil([this] { return !c->isShooting && c->_loadedBubble; }, 120));
    const int shots = c->SHOOT_COUNT;
    ThrowAt(Loaded() + Vector3{0.3f, 6, 0});
    EXPECT_EQ(c->SHOOT_COUNT, shots + 1) << "a step kept the throw back";
    PassSteps(TutorialAppear::afterFirstThrow);
    PassSteps(TutorialAppear::laternIsFull);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, TutorialLevelsTest,
                         ::testing::Combine(::testing::Range(1, 11), ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 2340})),
                         [](const ::testing::TestParamInfo<std::tuple<int, ScreenSize>>& info) {
                             // Width alone tells the two sizes apart, giving names such as
                             // Level1_540. The range excludes its end, so levels 1 to 10 run at
                             // both sizes, 20 plays in all.
                             return "Level" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param).width);
                         });

}  // namespace
