/*
 * Follows a freed kit from Move() to its resting place at the side of the screen. Move() switches
 * the looks and picks a destination from the kit's position and the width of the view; the kit
 * then pauses, flies and goes idle. Its arrival can complete the level, which depends on the
 * counts in the GameManager. A last test covers what the manager's reset clears and what it keeps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/GameManager.h"
#include "gameplay/Kid.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace {

// Supplies the camera that gives the view its width and the manager that holds the kit counts.
class KidTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    void TearDown() override { Screen::SetSize(m_width, m_height); }
    Kid* MakeKid(Vector3 at) {
        GameObject* obj = GameObject::Create("kit");
        obj->transform().SetPosition(at);
        Kid* kid = obj->AddComponent<Kid>();
        // The order matters: index 0 is the trapped look, hidden by Move(), and index 1 the free
        // one, shown by it.
        for (int i = 0; i < 2; ++i) {
            GameObject* look = GameObject::Create(i == 0 ? "trapped" : "free", &obj->transform());
            kid->Children[i] = look->AddComponent<SkeletonAnimation>();
        }
        return kid;
    }
    Engine engine;
    GameManager* manager = nullptr;

private:
    // Read when the fixture is constructed, before a test changes the screen, so TearDown can
    // restore the size.
    const int m_width = Screen::width(), m_height = Screen::height();
};

TEST_F(KidTest, FreedKitFliesToTheNearerSideFacingIt) {
    // The view is 3.75 wide to each side here, so resting places at 3 fit without being pulled in.
    Screen::SetSize(600, 800);  // wide enough for the usual resting places at +-3
    const struct {
        float x;
        float restX;
        bool facesRight;
    } cases[] = {{1.0f, 3, true}, {-0.5f, -3, false}, {0.0f, -3, false}};  // a tie counts as left
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Kid* kid = MakeKid({c.x, 0, 0});
        engine.RunFrames(4);  // the start routine faces it once
        EXPECT_EQ(kid->FacesRight(), c.facesRight);
        kid->Move();
        EXPECT_EQ(kid->FacesRight(), c.facesRight);
        EXPECT_EQ(kid->destination.x, c.restX);
        // The height is not fixed, only its range: -3.38 is included and 3.24 is not.
        EXPECT_GE(kid->destination.y, -3.38f);
        EXPECT_LT(kid->destination.y, 3.24f);
        EXPECT_FALSE(kid->Children[0]->gameObject()->activeSelf());
        EXPECT_TRUE(kid->Children[1]->gameObject()->activeSelf());
        // This comes to 223 frames: 3.7 s are 222, and one more lets the kit settle.
        engine.RunFrames(60 * 37 / 10 + 1);  // 0.9 s pause plus the 2.8 s cap
        EXPECT_EQ(kid->transform()->position(), kid->destination);
        EXPECT_EQ(kid->Children[1]->AnimationName(), "idle");
    }
}

TEST_F(KidTest, FreedKitRestsOnScreenOnNarrowPhones) {
    // Half-widths of the view: 2.81 at 9:16, 2.31 at 9:19.5 and 2.14 at 9:21.
    const struct {
        int width, height;
    } screens[] = {{540, 960}, {540, 1170}, {540, 1260}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.height);
        Screen::SetSize(s.width, s.height);
        // For 540 by 960 the edge is at 2.81, and the kit must rest REST_MARGIN inside it on
        // either side.
        const float edge = 5.0f * static_cast<float>(s.width) / static_cast<float>(s.height);
        for (const float x : {1.0f, -1.0f}) {
            Kid* kid = MakeKid({x, 0, 0});
            engine.Frame();
            kid->Move();
            EXPECT_NEAR(std::abs(kid->destination.x), edge - Kid::REST_MARGIN, 1e-4f);
            // The check above drops the sign, so the side is checked on its own.
            EXPECT_EQ(kid->destination.x > 0, x > 0);
        }
    }
}

TEST_F(KidTest, LevelCompletesOnlyWhenAKitArrivesWithEveryKitFreed) {
    manager->targetPanda = 2;
    manager->result = 1;
    Kid* first = MakeKid({1, 0, 0});
    engine.Frame();
    first->Move();
    // Five seconds cover the whole flight, so this kit has arrived, but with one of two freed it
    // completes nothing.
    engine.RunFrames(300);
    EXPECT_FALSE(manager->isCompleted);
    manager->result = 2;
    Kid* second = MakeKid({-1, 0, 0});
    engine.Frame();
    second->Move();
    // The count is already full here, which shows that completion waits for the arrival and not
    // for the count alone.
    engine.RunFrames(53);  // still in its 0.9 s pause
    EXPECT_FALSE(manager->isCompleted);
    engine.RunFrames(300);
    EXPECT_TRUE(manager->isCompleted);
}

TEST(GameManagerTest, ResetStatusKeepsIndAndCompletion) {
    Engine engine;
    GameManager* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::currentInstance, gm);
    // Each field gets a value that differs from its reset value, or the checks would prove
    // nothing.
    gm->CurrentScore = 900, gm->RequiredResource = 4, gm->forcedFirstBubble = 2, gm->targetPanda = 3;
    gm->StarTargets[2] = 4000, gm->ind = 7, gm->isCompleted = true, gm->sui.assign(1, 'x'), gm->fireFill = 0.5f;
    gm->ResetStatus();
    EXPECT_EQ(gm->CurrentScore, 0);
    // Not everything resets to zero: the resource goes back to 1 and the forced colour to -1,
    // which means none.
    EXPECT_EQ(gm->RequiredResource, 1);
    EXPECT_EQ(gm->forcedFirstBubble, -1);
    EXPECT_EQ(gm->targetPanda, 0);
    EXPECT_EQ(gm->StarTargets[2], 0);
    EXPECT_EQ(gm->fireFill, 0);
    EXPECT_TRUE(gm->sui.empty());
    EXPECT_EQ(gm->ind, 7);
    // Completion survives the reset, so code that needs it false must clear it itself.
    EXPECT_TRUE(gm->isCompleted);
    GameManager* newer = GameObject::Create("GameManager2")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::currentInstance, newer);  // the last created wins
}

}  // namespace
