/*
 * Checks four small display components on a bare engine, with no board or scene around them. Each
 * test builds its own objects, changes something a component reacts to, and steps frames before
 * reading the result. Where an object should vanish, a Ref watches it, because a plain pointer
 * cannot tell that its object is gone.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "powerups/DisableAnimator.h"
#include "powerups/ParticleSystemItem.h"
#include "powerups/SetEnableEff.h"
#include "powerups/StarParticle.h"

namespace {

class DisplayComponentsTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(DisplayComponentsTest, TheFirstChildFollowsTheOwnSprite) {
    GameObject* obj = GameObject::Create("Glowing");
    auto* sprite = obj->AddComponent<SpriteRenderer>();
    GameObject* glow = GameObject::Create("Glow", &obj->transform());
    GameObject* second = GameObject::Create("Other", &obj->transform());
    obj->AddComponent<SetEnableEff>();
    sprite->SetVisible(false);
    // The sprite's change is checked only after a frame, which gives the component its turn to
    // copy the state to the child.
    engine.Frame();
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_TRUE(second->activeSelf()) << "only the first child follows";
    sprite->SetVisible(true);
    engine.Frame();
    EXPECT_TRUE(glow->activeSelf());
}

TEST_F(DisplayComponentsTest, TheParticlesTakeTheItemsSortingOrderWhenItStarts) {
    GameObject* obj = GameObject::Create("Sparks");
    auto* particles = obj->AddComponent<ParticleSystem>();
    // Differs from the expected 20, so a pass proves that the item wrote the order.
    particles->sortingOrder = 3;
    obj->AddComponent<ParticleSystemItem>();
    engine.Frame();
    EXPECT_EQ(particles->sortingOrder, 20);
}

TEST_F(DisplayComponentsTest, AnEffectsOwnClipEventRemovesIt) {
    GameObject* obj = GameObject::Create("Burst");
    auto* animator = obj->AddComponent<Animator>("dragon_burst");
    obj->AddComponent<DisableAnimator>();
    Ref<GameObject> ref = obj;
    // The handler must be in place already, although no frame has run since the components were
    // added.
    ASSERT_TRUE(animator->onEvent);
    animator->onEvent("disableAnimator");
    EXPECT_FALSE(animator->enabled());
    animator->onEvent("Suicide");
    // At 60 frames a second this is 0.05 s, short of the 0.1 s delay; the five frames below bring
    // it to about 0.13 s.
    engine.RunFrames(3);
    EXPECT_TRUE(ref) << "it goes 0.1 s after the event";
    engine.RunFrames(5);
    EXPECT_FALSE(ref);
}

TEST_F(DisplayComponentsTest, AFallenStarStartsOverAtTheTop) {
    Random::InitState(7);
    GameObject* canvas = GameObject::Create("Canvas");
    RectTransform::Of(canvas)->sizeDelta = {480, 800};
    GameObject* star = GameObject::Create("Star", &canvas->transform());
    auto* body = star->AddComponent<Rigidbody2D>();
    // Without gravity only the star's own push moves it, which keeps the position limits below
    // tight.
    body->SetGravityScale(0);
    star->AddComponent<StarParticle>();
    RectTransform* rect = RectTransform::Of(star);
    // Used for the first start and for the restart, since both must give the same kind of star.
    const auto expectFresh = [&] {
        const Vector2 at = rect->anchoredPosition();
        EXPECT_NEAR(at.x, 0, 1) << "the push has moved it one step at most";
        EXPECT_GE(at.y, 200);
        EXPECT_LT(at.y, 300);
        const Vector2 size = rect->size();
        EXPECT_EQ(size.x, size.y);
        EXPECT_EQ(size.x, static_cast<float>(static_cast<int>(size.x))) << "whole pixels";
        // One draw sets both: a star of side s was drawn with r in [s/50, (s+1)/50).
        EXPECT_LE(body->mass(), (1 - size.x / 50) * 0.5f + 1e-5f);
        // For a side of 20, r lies in [0.4, 0.42), so the mass must lie in (0.29, 0.3]; 1e-5
        // allows for float rounding.
        EXPECT_GT(body->mass(), (1 - (size.x + 1) / 50) * 0.5f - 1e-5f);
    };
    engine.Frame();
    expectFresh();
    rect->SetAnchoredPosition({0, -500});
    engine.Frame();
    EXPECT_NEAR(rect->anchoredPosition().y, -500, 1) << "still on the screen";
    // One unit past the limit is enough to send the star back up.
    rect->SetAnchoredPosition({0, StarParticle::kBottom - 1});
    engine.Frame();
    expectFresh();
}

}  // namespace
