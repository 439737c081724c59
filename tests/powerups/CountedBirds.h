/*
 * Counts the eagles prepared through CreateBird and ignores the board's other effect calls, so a
 * test can check when eagles are made without building effect objects.
 */
#pragma once
#include "board/BoardEffects.h"

/// Board effects that only count the eagles prepared.
class CountedBirds : public BoardEffects {
public:
    // Goes up by one per CreateBird call; nothing here resets it.
    int birds = 0;
    void CreateBird() override { ++birds; }
    void EnableBird() override {}
    void DisableBird() override {}
    void ActiveFire(int, int, Transform*) override {}
    void ActiveEarth(int, int, Transform*) override {}
    void ActiveEarthFire(int, int, Transform*) override {}
    void ActiveEarthRun(int, int, Transform*) override {}
    void ActiveFireCombineEffect(Transform*, int, int, int, int) override {}
    void ActiveWaterCombineEffect(Transform*, int, int, int, int, int) override {}
    void BreakLeafBubble(Vector3, int) override {}
    void BurstDragon(Vector3) override {}
    void CreateCrystal() override {}
};
