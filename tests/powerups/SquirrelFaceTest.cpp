/*
 * Follows a squirrel face from its creation to its end. A counter publishes itself as the static
 * instance when it starts, and CreateSquirrelFace then places a copy of the face template under
 * that counter. The face travels to the target, switches to END_STATE on arrival and is removed
 * five seconds later. The counter therefore needs a frame before a face can be asked for.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "powerups/SquirrelCounterController.h"
#include "powerups/SquirrelFaceController.h"

namespace {

class SquirrelFaceTest : public ::testing::Test {
protected:
    static constexpr Vector3 kTarget{2, 4, 0};

    void SetUp() override {
        target = GameObject::Create("SquirrelCounter");
        target->transform().SetPosition(kTarget);
        face = GameObject::CreateTemplate("SquirrelFace");
        face->AddComponent<SpriteRenderer>();
        GameObject::Create("Sparkle", &face->transform())->AddComponent<SpriteRenderer>();
        face->AddComponent<Animator>("squirrel_face");
        face->AddComponent<SquirrelFaceController>()->targetPosition = target;
    }
    // The static pointer outlives the test's engine and objects, so it is cleared by hand before
    // the next test.
    void TearDown() override { SquirrelCounterController::instance = nullptr; }

    SquirrelCounterController* StartedCounter() {
        auto* counter = GameObject::Create("SquirrelCounterController")->AddComponent<SquirrelCounterController>();
        counter->facePrefab = face;
        // The counter starts in this frame and sets the instance that CreateSquirrelFace relies
        // on.
        engine.Frame();
        return counter;
    }
    // Gives null unless there is exactly one child, so a surplus face fails the test just as an
    // absent one does.
    static GameObject* OnlyFace(const SquirrelCounterController& counter) {
        const Transform& t = counter.gameObject()->transform();
        return t.childCount() == 1 ? t.GetChild(0)->gameObject() : nullptr;
    }

    Engine engine;
    GameObject* target = nullptr;
    GameObject* face = nullptr;
};

TEST_F(SquirrelFaceTest, FarAndNearFacesReachTheCounterWithinASecondAndEnd) {
    // The far face has 30 frames for the first half and at most 31 more, about one second in all.
    // The near one must be in its end state as soon as it is made, with no frame run.
    const struct {
        float distance;
        int framesToArrive;  // at most, after the first half second for the far one
    } cases[] = {{3, 31}, {0.05f, 0}};
    for (const auto& t : cases) {
        SCOPED_TRACE(std::to_string(t.distance) + " units away");
        SquirrelCounterController* counter = StartedCounter();
        const Vector3 from = kTarget - Vector3{t.distance, 0, 0};
        SquirrelCounterController::CreateSquirrelFace(from);
        const Ref<GameObject> made = OnlyFace(*counter);
        ASSERT_TRUE(made);
        const Animator* anim = made->GetComponent<Animator>();
        if (t.framesToArrive > 0) {
            EXPECT_LT((made->transform().position() - from).Magnitude(), 0.1f) << "starts where it was made";
            engine.RunFrames(30);
            const float half = (made->transform().position() - kTarget).Magnitude();
            EXPECT_NEAR(half, t.distance / 2, 0.1f) << "halfway after half a second";
            EXPECT_NE(anim->currentStateName(), SquirrelFaceController::END_STATE);
        }
        int frames = 0;
        // The cap of 120 frames keeps a face that never arrives from hanging the test; the limit
        // below then reports it.
        for (; anim->currentStateName() != SquirrelFaceController::END_STATE && frames < 120; ++frames) engine.Frame();
        EXPECT_LE(frames, t.framesToArrive);
        EXPECT_EQ(made->transform().position(), kTarget);
        // Counted from arrival: 295 frames are about 4.92 s, and the ten below make 305, about
        // 5.08 s.
        engine.RunFrames(60 * 5 - 5);
        EXPECT_TRUE(made) << "lingers five seconds";
        engine.RunFrames(10);
        EXPECT_FALSE(made);
        // Removes this round's counter, so the next round starts with a new one and no old faces.
        GameObject::Destroy(counter->gameObject());
        engine.Frame();
    }
}

TEST_F(SquirrelFaceTest, NoFaceBeforeACounterHasStarted) {
    auto* counter = GameObject::Create("SquirrelCounterController")->AddComponent<SquirrelCounterController>();
    counter->facePrefab = face;
    // This call comes before the counter's first frame, so no instance is set and the request must
    // be dropped quietly.
    SquirrelCounterController::CreateSquirrelFace({0, 0, 0});
    EXPECT_EQ(counter->gameObject()->transform().childCount(), 0);
    EXPECT_EQ(SquirrelCounterController::instance, nullptr);
    engine.Frame();
    EXPECT_EQ(SquirrelCounterController::instance, counter);
}

}  // namespace
