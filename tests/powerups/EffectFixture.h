#pragma once
#include <vector>

#include "board/BoardTestBed.h"
#include "platform/anim/Animator.h"
#include "powerups/Effect.h"
#include "scenes/game/GameSceneEffects.h"
#include "scenes/game/GameSceneLayout.h"

/// A board of the headless engine with the game scene's effects over it.
class EffectFixture : public BoardTestBed {
protected:
    void SetUp() override {
        BoardTestBed::SetUp();
        fx = GameSceneEffects::Build(GameSceneLayout::For(480, 800));
        // Wide enough for every ring and band around the middle.
        std::vector<Record> records;
        for (int y = 0; y <= 10; ++y)
            for (int x = 0; x < 12; ++x) records.push_back({x, y, BubbleId::Blue, BubbleSubtype::None, -1});
        Build(records);
    }
    /// A transform under the board, as the blasts pass their bubble's.
    Transform* Under() const { return At(0, 10)->transform(); }
    /// Seconds of play.
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    /// The cell effects shown on the board now.
    std::vector<GameObject*> Shown() const {
        std::vector<GameObject*> shown;
        for (GameObject* child : board->transform()->children())
            if (child->activeSelf() && child->GetComponent<Animator>() && child->name.rfind("EffectCell", 0) == 0)
                shown.push_back(child);
        return shown;
    }
    /// The cell the object stands on, or (-99, -99) when it stands on none.
    void CellOf(GameObject* obj, int& x, int& y) const {
        const Vector3 p = obj->transform().localPosition;
        for (y = -6; y <= 16; ++y)
            for (x = -12; x <= 24; ++x) {
                const Vector3 c = board->IndexToPosition(x, y);
                if (std::abs(c.x - p.x) < 1e-4f && std::abs(c.y - p.y) < 1e-4f) return;
            }
        x = y = -99;
    }
    static std::string State(GameObject* obj) { return obj->GetComponent<Animator>()->currentStateName(); }

    Effect* fx = nullptr;
};
