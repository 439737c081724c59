#pragma once
#include <array>

#include "board/BoardEffects.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "powerups/EffectCells.h"
#include "powerups/EffectPool.h"

class GameplayController;
class IBubbleBoard;

/// The elemental effects of the game scene: the cell effects placed on the board when an
/// element bubble pops (fire rings, sun bursts and bands, fire and water sweeps), the vine
/// trees, the dragon burst and the eagles. It shows only: which bubbles go is the board's
/// decision, made when the shot lands. Registered as the board's effects while it lives.
class Effect : public Behaviour<Effect>, public BoardEffects {
public:
    static inline Effect* instance = nullptr;

    /// How long a vine tree stays.
    static constexpr float VINE_TIME = 2;
    /// Kept for the eagles' flight, which their animation times instead.
    static constexpr float BIRD_FLY_TIME = 2;

    /// The one cell-effect template; its animator plays "FireActive", "EarthActive",
    /// "SunExplore", "WaterActive" and "WaterExplore".
    ObjectRef effect;
    /// The cell effects, reused oldest first.
    EffectPool EffectBubbles;
    /// The vine-tree templates of styles 0 to 3, and the one cached tree of each style.
    std::array<ObjectRef, 4> LeafPrefabs;
    ObjectRef Tree1Green, Tree3Green, Tree11Green, Tree3Red;
    /// The opening flash of the sun band, and the dragon's burst with the last one made.
    ObjectRef CombineFirstEffect;
    ObjectRef DragonBurst;
    ObjectRef tmp;
    /// The eagle templates (Bird2 carries BirdFly) and the eagles made from them, in that order.
    ObjectRef Bird2, bird3;
    std::array<ObjectRef, 2> birds;
    ObjectRef newPrefab, Bird2NewPrefab, bird4Prefab, bird5Prefab;

    void Awake() override;
    void OnDestroy() override;

    // BoardEffects
    void ActiveFire(int x, int y, Transform* parent) override;
    void ActiveEarth(int x, int y, Transform* parent) override;
    void ActiveEarthFire(int x, int y, Transform* parent) override;
    void ActiveEarthRun(int x, int y, Transform* parent) override;
    void ActiveFireCombineEffect(Transform* m_transform, int fromColumn, int toColumn, int fromRow,
                                 int toRow) override;
    void ActiveWaterCombineEffect(Transform* m_transform, int fromCol, int toCol, int fromRow, int toRow,
                                  int type) override;
    void BreakLeafBubble(Vector3 pos, int type) override;
    void BurstDragon(Vector3 Pos) override;
    void CreateCrystal() override {}
    void CreateBird() override { InsBird2(); }
    void EnableBird() override;
    void DisableBird() override;

    /// One fire cell, turned by `angle`, hidden after 0.9 s.
    GameObject* CreateFireBall(int x, int y, float angle, Transform* parent);
    /// One sun cell hidden after 1.5 s: type 3 the burst of the band (left out beyond the
    /// board's sides), any other the plain sun.
    GameObject* CreateEarthBall(int x, int y, Transform* parent, int type);
    /// Shows a vine tree of that style for TIME seconds: the cached one when it is hidden, else
    /// a new copy of the template; at a world position, or a local one under `parent`.
    GameObject* Spawner(int type, Vector3 pos, const GameObject* prefab, float TIME, Transform* parent = nullptr);
    /// After waitTime hides the object; type -1 puts it back into the pool, 0 to 3 keeps it as
    /// the cached tree of that style.
    void HiddenEffect(int type, GameObject* obj, float waitTime);
    /// Makes the four eagles (those of an earlier blast that never flew go first).
    void InsBird2();

private:
    ObjectRef m_boardHolder;
    Ref<IBubbleBoard> m_board;

    /// The object holding the board's bubbles, from a transform under it.
    static GameObject* Holder(Transform* given);
    GameObject* PlaceCell(GameObject* holder, int x, int y, const char* state, float angle, float hideAfter);
    Vector3 CellPosition(GameObject& holder, int x, int y);
    GameObject* FireCell(GameObject* holder, const EffectCell& cell);
    GameObject* EarthCell(GameObject* holder, int x, int y, int type);
    void EarthCells(GameObject* holder, const std::vector<EffectCell>& cells, int type);
    ObjectRef* TreeSlot(int type);
    Routine FireWaves(int x, int y, ObjectRef holder);
    Routine EarthRun(int x, int y, ObjectRef holder);
    Routine ColumnSweep(ObjectRef holder, int fromCol, int toCol, int fromRow, int toRow, const char* state,
                        bool turned, float hideAfter);
    Routine Hide(int type, ObjectRef obj, float waitTime);
    void RemoveEagles();
};
