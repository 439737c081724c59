#pragma once
#include "board/BoardHost.h"

/// The play around a sandbox board: it takes the board's requests and only records them, so a
/// predicted shot changes nothing of the real play (no points, lanterns, kits or sounds of the
/// controller).
class SimHost : public BoardHost {
public:
    int rescued = 0;
    float speedDiv = 4;

    Vector2 GetVelocity(float angle) override;
    void AddBubbleToKillList(Bubble* b) override;
    void AddBubbleToDropList(Bubble* b) override;
    void AddRecuedPandaBubble() override { ++rescued; }
    void GiveBubblePoint(int) override {}
    void GiveComboReward(bool, int) override {}
    void UpdateBottleStatus(int, bool) override {}
    void DrainLanterns() override {}
    void PopLanternFill(int, Vector3) override {}
    void SetActiveAntiBooster(int) override {}
    void AnnounceVictory() override {}
    void AnnounceDefeated() override {}
    bool HasAnyChance() override { return true; }
    int RescuedKits() const override { return rescued; }
    int TargetKits() const override { return -1; }
    void StartReduceShootTrigger(Vector3) override {}
    void StartAddShootTrigger(Vector3) override {}
    Vector3 KitCollectionPoint() override { return {}; }
    void ReleaseKit(GameObject*, Vector3) override {}
    void UpdateTarget() override {}
    void RaiseKitTarget() override {}
    void tweenTo(GameObject*, Vector3, float, Vector3, float) override {}
    Routine MoverRoutine(GameObject* obj, Vector3 destination, float, Vector3, bool local) override;
    void TryDeflect(Bubble&) override {}
    GameObject* BubbleTemplate() override { return nullptr; }

    /// Forgets what the last prediction recorded.
    void Clear();
};
