/*
 * Puts an element on the loaded bubble during play and checks that its colour sprite is hidden
 * while the element's part shows.
 */
#include "gameplay/PlayFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class ChargedShotTest : public PlayFixture {};

TEST_F(ChargedShotTest, AnElementOnTheLoadedBubbleHidesItsColourUnderneath) {
    StartAndPlay();
    Bubble* loaded = c->_loadedBubble.get();
    ASSERT_TRUE(loaded && loaded->ShowingPart);
    auto* colour = loaded->ShowingPart->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(colour);
    c->UpdateLoadedBubble(BubbleId::Vine);
    // The vine must be a part of its own, or the two checks below could not both hold.
    ASSERT_TRUE(loaded->vinePart && loaded->vinePart != loaded->ShowingPart);
    EXPECT_FALSE(colour->visible()) << "once the vine part goes with its blast, no colour may stay behind";
    EXPECT_TRUE(loaded->vinePart->activeInHierarchy());
}

}  // namespace
