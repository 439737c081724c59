/*
 * Gives the background renderer a randomly chosen sprite name at start.
 */
#include "scenes/game/GameSceneRandomizeControl.h"

#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"

void GameSceneRandomizeControl::Start() {
    SpriteRenderer* bg = Bg.get();
    if (!bg || Bgs.empty()) return;
    // The list's size is the upper bound, so with three names the index must stay within 0 to 2.
    bg->SetSpriteName(Bgs[static_cast<size_t>(Random::Range(0, static_cast<int>(Bgs.size())))]);
}
