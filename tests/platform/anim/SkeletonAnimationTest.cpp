/*
 * Drives SkeletonAnimation on a cat rig and checks the objects it builds, the animations it plays
 * on them and the errors it logs. MakeCat adds the component with the rig's name; the parts are
 * then nested children that the tests find by path, such as body/head/eye. Playback is stepped in
 * frames of 1/60 s, and results are read from the parts' transforms and sprite renderers.
 */
#include <string>
#include <vector>

#include "platform/anim/AnimTestSupport.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class SkeletonAnimationTest : public AnimTest {
protected:
    SkeletonAnimation* MakeCat() {
        cat = GameObject::Create("cat");
        return cat->AddComponent<SkeletonAnimation>("cat");
    }
    // Needs a built rig, since the path is looked up on each call and the result is used at once.
    float PawRotation() const { return cat->transform().Find("body/paw")->localRotation; }
    GameObject* cat = nullptr;
};

TEST_F(SkeletonAnimationTest, BuildsThePartsInOrderWithTheirSortingOrders) {
    SkeletonAnimation* skeleton = MakeCat();
    // The base is added to each part's own order: with 10 the body gets 10, the head 12, the tail
    // 9 and the eye 13, so their own orders are 0, 2, -1 and 3.
    skeleton->SetSortingOrder(10);
    struct Expected {
        const char* path;
        const char* sprite;
        int sortingOrder;
        float x, y;
    };
    const std::vector<Expected> parts = {
        {"body", "cat_body", 10, 0, 0},           {"body/head", "cat_head", 12, 0, 0.55f},
        {"body/tail", "cat_tail", 9, -0.4f, 0.1f}, {"body/paw", "", 10, 0.3f, 0.2f},
        {"body/head/eye", "cat_eye", 13, 0.1f, 0.05f},
    };
    ASSERT_EQ(skeleton->partCount(), 5);  // whisker names a parent that is not listed
    for (const Expected& e : parts) {
        Transform* t = cat->transform().Find(e.path);
        ASSERT_NE(t, nullptr) << e.path;
        auto* renderer = t->gameObject()->GetComponent<SpriteRenderer>();
        // The paw has an empty sprite name, yet it is expected to have a renderer like the other
        // parts.
        ASSERT_NE(renderer, nullptr) << e.path;
        EXPECT_EQ(renderer->spriteName(), e.sprite) << e.path;
        EXPECT_EQ(renderer->sortingOrder, e.sortingOrder) << e.path;
        EXPECT_FLOAT_EQ(t->localPosition.x, e.x) << e.path;
        EXPECT_FLOAT_EQ(t->localPosition.y, e.y) << e.path;
    }
    const Transform* body = cat->transform().Find("body");
    // The order of siblings is checked apart, because the lookups by path above would succeed in
    // any order.
    std::vector<std::string> childOrder;
    for (const GameObject* c : body->children()) childOrder.push_back(c->name);
    EXPECT_EQ(childOrder, (std::vector<std::string>{"head", "tail", "paw"}));
    EXPECT_FLOAT_EQ(cat->transform().Find("body/tail")->localRotation, 30);
    EXPECT_FLOAT_EQ(cat->transform().Find("body/paw")->localScale.x, 0.5f);
    EXPECT_EQ(ErrorsWith({"rigs/cat.json", "parts[5]", "whisker", "'nose'"}), 1);
}

TEST_F(SkeletonAnimationTest, PlaysTheDefaultStateUntilAnAnimationIsSet) {
    SkeletonAnimation* skeleton = MakeCat();
    // Nothing calls SetAnimation here, so both the name and the loop flag have to come from the
    // default state.
    engine.RunFrames(15);
    EXPECT_EQ(skeleton->AnimationName(), "idle");
    EXPECT_TRUE(skeleton->loop());
    EXPECT_NEAR(cat->transform().Find("body/head")->localRotation, 3, 1e-3f);
}

TEST_F(SkeletonAnimationTest, SetAnimationRestartsAndHonoursTheLoopFlag) {
    SkeletonAnimation* skeleton = MakeCat();
    engine.Frame();
    skeleton->SetAnimation("wave", false);
    // The wave turns the paw from 0 to 90 in 0.5 s, so 15 frames bring it to 45.
    engine.RunFrames(15);
    EXPECT_NEAR(PawRotation(), 45, 1e-2f);  // a bare part name reaches the nested paw
    skeleton->SetAnimation("wave", false);  // the same name again starts over
    // No frame has run since the call, so SetAnimation has to write the first pose itself.
    EXPECT_EQ(PawRotation(), 0);
    // 40 frames are 0.67 s, beyond the end of the wave; without looping the paw stays at its last
    // key.
    engine.RunFrames(40);
    EXPECT_TRUE(skeleton->IsComplete());
    EXPECT_EQ(PawRotation(), 90);
    auto* eye = cat->transform().Find("body/head/eye")->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_EQ(eye->spriteName(), "cat_eye_shut");

    skeleton->SetAnimation("wave", true);  // the loop flag is the caller's, not the state's
    // Starting over restores the sprite at once too, not just the rotation; otherwise the eye
    // would stay shut from the finished run.
    EXPECT_EQ(eye->spriteName(), "cat_eye");
    engine.RunFrames(45);  // 0.75 s: wrapped into the second cycle
    // 0.75 s is 0.25 s into the second cycle, hence 45 again. Passing the end of a looping
    // animation does not make it complete.
    EXPECT_FALSE(skeleton->IsComplete());
    EXPECT_NEAR(PawRotation(), 45, 1e-2f);
    skeleton->Restart();
    EXPECT_EQ(PawRotation(), 0);
    EXPECT_TRUE(skeleton->loop());
    EXPECT_EQ(Log::ErrorCount(), 1);  // only the rig's whisker
}

TEST_F(SkeletonAnimationTest, TimeScaleEmptyAndUnknownNames) {
    SkeletonAnimation* skeleton = MakeCat();
    skeleton->SetAnimation("wave", false);
    skeleton->timeScale = 0;
    engine.RunFrames(20);
    EXPECT_EQ(PawRotation(), 0);
    skeleton->timeScale = 0.5f;
    // 20 frames at half rate are 0.167 s of the 0.5 s wave, and a third of 90 is 30.
    engine.RunFrames(20);
    EXPECT_NEAR(PawRotation(), 30, 1e-2f);

    skeleton->SetAnimation("", true);  // no animation: the pose stays
    engine.RunFrames(10);
    EXPECT_NEAR(PawRotation(), 30, 1e-2f);
    EXPECT_EQ(skeleton->AnimationName(), "");
    skeleton->SetAnimation("dance", true);
    skeleton->SetAnimation("dance", true);
    EXPECT_EQ(ErrorsWith({"cat.json", "no state 'dance'"}), 1);
}

TEST_F(SkeletonAnimationTest, ACopyOfABuiltRigReusesItsPartsAndARigWithoutClipsStaysQuiet) {
    MakeCat();
    engine.Frame();
    const size_t objects = engine.world().objectCount();
    GameObject* copy = GameObject::Instantiate(cat);
    // Doubling the count exactly means that the copied skeleton takes over the parts cloned with
    // it; building its own would add a second set.
    EXPECT_EQ(engine.world().objectCount(), objects * 2);
    auto* copySkeleton = copy->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(copySkeleton->partCount(), 5);
    copySkeleton->SetSortingOrder(3);
    // The eye's own order of 3 has to survive the copy to give 6 on the new base of 3.
    EXPECT_EQ(copy->transform().Find("body/head/eye")->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder, 6);

    // The cat rig has already logged its whisker, so the log is emptied to count the statue's
    // errors alone.
    Log::Clear();
    GameObject* statue = GameObject::Create("statue");
    auto* still = statue->AddComponent<SkeletonAnimation>("statue");
    engine.RunFrames(3);
    EXPECT_EQ(still->partCount(), 1);
    EXPECT_EQ(still->AnimationName(), "");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
