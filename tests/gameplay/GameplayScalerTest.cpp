/*
 * Checks how an object is scaled to a tall screen under each policy. Fit makes a template with a
 * GameplayScaler, copies it and returns the scale the copy ends up with. The same fits also set
 * the static scale rate and the walls, which are checked too.
 */
#include <gtest/gtest.h>

#include "board/BoardGeometry.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GameplayScaler.h"
#include "gameplay/PlayStatics.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace {

class GameplayScalerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 2520);  // 9:21
        GameObject::Create("Main Camera")->AddComponent<Camera>()->orthographicSize = 5;
    }
    // Screen size and play statics outlive the engine, so both are put back for other tests.
    void TearDown() override {
        Screen::SetSize(540, 960);
        PlayStatics::Reset();
    }
    Vector3 Fit(int policy) {
        GameObject* obj = GameObject::CreateTemplate("scaled");
        obj->transform().localScale = {2, 2, 3};
        obj->AddComponent<GameplayScaler>()->scalePolicy = policy;
        GameObject* copy = GameObject::Instantiate(obj);  // awakes with its policy set
        return copy->transform().localScale;
    }
    Engine engine;
};

TEST_F(GameplayScalerTest, ScalesByPolicyAgainstTheDesignSize) {
    // The design width at this height is 1512, so the factors are 0.714 for the width and 1.667
    // for the height.
    const float width = 1080.0f / (480.0f / 800.0f * 2520);
    const float height = 2520.0f / (480.0f / 800.0f * 2520);
    // Only BOTH_SIDE changes the rate, and the unknown policy 7 leaves the scale alone.
    const struct {
        int policy;
        Vector3 scale;
        float rate;
    } cases[] = {{GameplayScaler::WIDTH_ONLY, {2 * width, 2, 3}, 1},
                 {GameplayScaler::HEIGHT_ONLY, {2, 2 * height, 3}, 1},
                 {GameplayScaler::BOTH_SIDE, {2 * width, 2 * width, 3}, width},
                 {7, {2, 2, 3}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.policy);
        // Static, so the case before would otherwise show through.
        GameplayController::scaleRate = 1;
        const Vector3 s = Fit(c.policy);
        EXPECT_NEAR(s.x, c.scale.x, 1e-5);
        EXPECT_NEAR(s.y, c.scale.y, 1e-5);
        EXPECT_EQ(s.z, 3);
        EXPECT_NEAR(GameplayController::scaleRate, c.rate, 1e-5);
    }
    // The half-width is 2.143, which puts the walls at about -2.043 and 2.043.
    const float halfWidth = 1080.0f / 2520.0f * 5;
    EXPECT_NEAR(BoardGeometry::LeftWall, 0.1f - halfWidth, 1e-5);
    EXPECT_NEAR(BoardGeometry::RightWall, halfWidth - 0.1f, 1e-5);
}

}  // namespace
