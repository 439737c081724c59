/*
 * Checks the scene's effects object from three sides: that one instance is registered across a
 * reload, that its templates sort between the bubbles and the HUD, and that a fully charged shot
 * runs its effects to the end. Load must come first, since the Effect instance belongs to the
 * loaded scene.
 */
#include <vector>

#include "board/BoardEffects.h"
#include "powerups/BirdFly.h"
#include "powerups/Effect.h"
#include "scenes/game/GameSceneFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/game/GameSceneHud.h"

namespace {

class GameSceneEffectsTest : public GameSceneFixture {
protected:
    /// The Effect components among the scene's root objects.
    static int EffectCount() {
        // Counts active roots only; an Effect on a child or on a switched-off root adds nothing.
        int count = 0;
        for (GameObject* root : World::Current().Roots())
            if (root->activeSelf() && root->GetComponent<Effect>()) ++count;
        return count;
    }
    /// The sorting orders of every sprite of a template.
    static std::vector<int> Orders(const GameObject* templ) {
        // A null template gives an empty list, which would pass any loop over it, so the caller
        // asserts the template first.
        std::vector<SpriteRenderer*> renderers;
        if (templ) templ->GetComponentsInChildren(renderers, true);
        std::vector<int> orders;
        for (const SpriteRenderer* r : renderers) orders.push_back(r->sortingOrder);
        return orders;
    }
};

TEST_F(GameSceneEffectsTest, OneEffectPerSceneRegisteredWhileItLives) {
    Load(480, 800);
    Effect* first = Effect::instance;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(BoardEffects::Current(), first);
    EXPECT_EQ(EffectCount(), 1);
    engine.scenes().LoadScene(GameSceneBuilder::kName);  // a restart builds the scene again
    // The new scene gets a frame before it is looked at. The pointer taken before the reload is
    // not used again, as it belongs to the old scene.
    engine.Frame();
    ASSERT_NE(Effect::instance, nullptr);
    EXPECT_EQ(BoardEffects::Current(), Effect::instance);
    EXPECT_EQ(EffectCount(), 1);
}

TEST_F(GameSceneEffectsTest, EffectsDrawOverTheBubblesAndUnderTheHud) {
    Load(480, 800);
    const Effect& fx = *Effect::instance;
    std::vector<const GameObject*> templates = {fx.effect.get(), fx.CombineFirstEffect.get(), fx.DragonBurst.get(),
                                                fx.Bird2.get(), fx.bird3.get(), fx.birds[0].get(), fx.birds[1].get()};
    for (const ObjectRef& tree : fx.LeafPrefabs) templates.push_back(tree.get());
    for (const GameObject* templ : templates) {
        ASSERT_NE(templ, nullptr);
        for (int order : Orders(templ)) {
            EXPECT_GT(order, 0) << templ->name << " over the bubbles' colour, drawn at 0";
            EXPECT_LT(order, GameSceneHud::kSortingOrder) << templ->name;
        }
    }
}

TEST_F(GameSceneEffectsTest, AChargedShotPlaysItsEffectOnTheBoardAndTheEaglesGoAfterTheirFlight) {
    Load(480, 800);
    // The order matters for the message below: Sun comes last and is the fourth element, the one
    // that makes the eagles.
    for (int id : {BubbleId::Fire, BubbleId::Water, BubbleId::Vine, BubbleId::Sun}) c->UpdateLoadedBubble(id);
    c->SetState(GameplayController::USINGLANTERN);
    ASSERT_TRUE(Effect::instance->newPrefab) << "the fourth element makes the eagles";
    EXPECT_FALSE(Effect::instance->newPrefab->GetComponent<Animator>()->GetBool("fly"));
    ThrowAt(Loaded() + Vector3{0, 6, 0});
    ASSERT_TRUE(engine.RunUntil([] { return Effect::instance->EffectBubbles.madeCount() > 0; }, 600))
        << "the detonation placed its sweeps";
    // Drawn while the sweeps are out, so a sprite missing from an effect would count as a
    // placeholder here.
    render->Render();
    EXPECT_EQ(render->placeholdersDrawn(), 0);
    ASSERT_TRUE(engine.RunUntil([] { return !Effect::instance->newPrefab; }, 300));
    EXPECT_EQ(BirdFly::instance, nullptr);
    // The log was cleared in the fixture's SetUp, so this covers the loading as well as the shot.
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
