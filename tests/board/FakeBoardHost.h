/*
 * Stands in for the game around a board, so that board code can run without a scene. Requests are
 * counted or listed in public fields, the answers the board reads come from fields a test may set
 * beforehand, and rewards and effects do nothing. Constructing it makes it the current host and
 * destroying it unregisters it, so it has to outlive the board's use of it. Movement is collapsed
 * into an immediate jump to the destination.
 */
#pragma once
#include <cmath>
#include <vector>

#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "platform/core/GameObject.h"

/// The play around a board under test: records what the board asks of it.
class FakeBoardHost : public BoardHost {
public:
    int points = 0;
    // Set by the test alone: points given by the board add up in points and do not change what
    // CurrentScore answers.
    int score = 0;
    // Both a record and an answer: a rescue raises it and RescuedKits reads it back, as
    // RaiseKitTarget and TargetKits do with target.
    int rescued = 0;
    int target = 0;
    bool chance = true;
    int victories = 0;
    int defeats = 0;
    int drains = 0;
    std::vector<int> antiBoosters;
    GameObject* bubbleTemplate = nullptr;

    FakeBoardHost() { SetCurrent(this); }
    ~FakeBoardHost() override { Unregister(this); }

    Vector2 GetVelocity(float angle) override {
        const float rad = angle * 3.14159265358979f / 180.0f;
        // A unit direction divided by 4, so the speed is 0.25 at any angle; 90 degrees gives about
        // (0, 0.25).
        return Vector2{std::cos(rad), std::sin(rad)} / 4;
    }
    void AddBubbleToKillList(Bubble* b) override { Add(KillList, b); }
    void AddBubbleToDropList(Bubble* b) override { Add(DropList, b); }
    void AddRecuedPandaBubble() override { ++rescued; }
    void GiveBubblePoint(int point) override { points += point; }
    void GiveComboReward(bool, int) override {}
    void UpdateBottleStatus(int, bool) override {}
    void DrainLanterns() override { ++drains; }
    void PopLanternFill(int, Vector3) override {}
    void SetActiveAntiBooster(int type) override { antiBoosters.push_back(type); }
    void AnnounceVictory() override { ++victories; }
    void AnnounceDefeated() override { ++defeats; }
    bool HasAnyChance() override { return chance; }
    int CurrentScore() const override { return score; }
    int RescuedKits() const override { return rescued; }
    int TargetKits() const override { return target; }
    void StartReduceShootTrigger(Vector3) override {}
    void StartAddShootTrigger(Vector3) override {}
    Vector3 KitCollectionPoint() override { return {0, 4, 0}; }
    void ReleaseKit(GameObject* kit, Vector3 position) override {
        // Detached before it is placed, so the kit no longer hangs on its old parent when it gets
        // its position.
        kit->transform().SetParent(nullptr, true);
        kit->transform().SetPosition(position);
    }
    void UpdateTarget() override {}
    void RaiseKitTarget() override { ++target; }
    void tweenTo(GameObject* obj, Vector3 destination, float, Vector3, float) override {
        obj->transform().SetPosition(destination);
    }
    Routine MoverRoutine(GameObject* obj, Vector3 destination, float, Vector3, bool local) override {
        return Jump(obj, destination, local);
    }
    void TryDeflect(Bubble&) override {}
    GameObject* BubbleTemplate() override { return bubbleTemplate; }

    bool InKillList(const Bubble* b) const { return Has(KillList, b); }
    bool InDropList(const Bubble* b) const { return Has(DropList, b); }

private:
    static Routine Jump(GameObject* obj, Vector3 destination, bool local) {
        if (local)
            obj->transform().localPosition = destination;
        else
            obj->transform().SetPosition(destination);
        // Makes this a coroutine although it waits for nothing, so the whole move is done in a
        // single run of the routine.
        co_return;
    }
    static bool Has(const BubbleList& list, const Bubble* b) {
        for (const auto& r : list)
            if (r.get() == b) return true;
        return false;
    }
    static void Add(BubbleList& list, Bubble* b) {
        // A bubble added twice keeps one entry. The check covers the given list only, so the same
        // bubble may stand in both the kill and the drop list. The pointer must not be null, since
        // the mark is written through it.
        if (Has(list, b)) return;
        b->markedToKill = true;
        list.emplace_back(b);
    }
};
