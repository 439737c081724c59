/*
 * Draws the board's bursts, sweeps, vines and eagles. Cell effects are taken from the
 * EffectBubbles pool by PlaceCell, which also starts the timed Hide that returns them; the waves
 * are routines placing such cells with short gaps. Trees go through Spawner instead, with one slot
 * per type for a hidden tree to be shown again. For cell effects callers pass a transform whose
 * parent holds the board, and that board turns column and row into a local position.
 */
#include "powerups/Effect.h"

#include "board/Bubble.h"
#include "board/IBubbleBoard.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "powerups/BirdFly.h"

namespace {
// Fire and sun cells draw over the water's, which draw over the bubbles.
constexpr int kFireSunOrder = 2;
constexpr float kWaveGap = 0.15f;
constexpr int kSunBurstType = 3;  // the band's burst, kept within the board's sides

// Cell effects are drawn for a bubble of scale 1 and sized with the bubbles of the board.
Vector3 BubbleScale() { return {Bubble::BUBBLE_SCALE, Bubble::BUBBLE_SCALE, 1}; }

// The trees are drawn in world units for a phone's cell; other screens fit them to theirs.
constexpr float kTreeArtCell = 0.47f;
// A bubble radius of 0.47 gives scale 1, and one of 0.235 gives 0.5.
Vector3 TreeScale() {
    const float s = Bubble::BUBBLE_RADIUS / kTreeArtCell;
    return {s, s, 1};
}

void SetOrder(GameObject& obj, int order) {
    std::vector<SpriteRenderer*> renderers;
    obj.GetComponentsInChildren(renderers, true);
    for (SpriteRenderer* r : renderers) r->sortingOrder = order;
}

// Reads the drawing order of the first renderer, or 0 when there is no object or no renderer.
int FirstOrder(const GameObject* obj) {
    std::vector<SpriteRenderer*> renderers;
    if (obj) obj->GetComponentsInChildren(renderers, true);
    return renderers.empty() ? 0 : renderers.front()->sortingOrder;
}
}  // namespace

void Effect::Awake() {
    instance = this;
    BoardEffects::SetCurrent(this);
}

void Effect::OnDestroy() {
    // Clears the pointer only if it is still this object, so a later instance that has taken over
    // stays registered.
    if (instance == this) instance = nullptr;
    BoardEffects::Unregister(this);
}

// Cells are placed beside the given transform, under its parent. Without a parent the result is
// null, and the cell methods then draw nothing.
GameObject* Effect::Holder(Transform* given) {
    Transform* parent = given ? given->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

// The board component is looked up only when the holder changes, since a wave asks for many cells
// of the same one. A holder without a board puts the cells at its origin.
Vector3 Effect::CellPosition(GameObject& holder, int x, int y) {
    if (m_boardHolder.get() != &holder) {
        m_boardHolder = &holder;
        m_board = holder.GetComponent<IBubbleBoard>();
    }
    return m_board ? m_board->IndexToPosition(x, y) : Vector3{};
}

// A pooled cell keeps the state of its last use, so position, rotation, scale and animator are all
// set anew. The drawing order is not, which is why callers set it on the cell returned.
GameObject* Effect::PlaceCell(GameObject* holder, int x, int y, const char* state, float angle, float hideAfter) {
    if (!holder) return nullptr;
    GameObject* obj = EffectBubbles.Take(effect.get(), &holder->transform());
    if (!obj) return nullptr;
    obj->SetActive(true);
    obj->transform().localPosition = CellPosition(*holder, x, y);
    obj->transform().localRotation = angle;
    obj->transform().localScale = BubbleScale();
    if (auto* animator = obj->GetComponent<Animator>()) {
        // The animator may have been switched off during an earlier use, as DisableAnimator does
        // on a clip event.
        animator->SetEnabled(true);
        animator->Play(state);
    }
    // Type -1 tells Hide to give the object back to the pool rather than to a tree slot.
    HiddenEffect(-1, obj, hideAfter);
    return obj;
}

GameObject* Effect::FireCell(GameObject* holder, const EffectCell& cell) {
    GameObject* obj = PlaceCell(holder, cell.x, cell.y, "FireActive", cell.angle, 0.9f);
    if (obj) SetOrder(*obj, kFireSunOrder);
    return obj;
}

GameObject* Effect::EarthCell(GameObject* holder, int x, int y, int type) {
    if (type == kSunBurstType && holder) {
        const float localX = CellPosition(*holder, x, y).x;
        // Only the band's burst is cut off at the sides: a cell is kept from local x 0 to 12
        // radii, which is 0 to 5.64 for a radius of 0.47.
        if (localX < 0 || localX > Bubble::BUBBLE_RADIUS * 12) return nullptr;
    }
    GameObject* obj = PlaceCell(holder, x, y, type == kSunBurstType ? "SunExplore" : "EarthActive", 0, 1.5f);
    if (obj) SetOrder(*obj, kFireSunOrder);
    return obj;
}

void Effect::EarthCells(GameObject* holder, const std::vector<EffectCell>& cells, int type) {
    for (const EffectCell& c : cells) EarthCell(holder, c.x, c.y, type);
}

GameObject* Effect::CreateFireBall(int x, int y, float angle, Transform* parent) {
    return FireCell(Holder(parent), {x, y, angle});
}

GameObject* Effect::CreateEarthBall(int x, int y, Transform* parent, int type) {
    return EarthCell(Holder(parent), x, y, type);
}

void Effect::ActiveFire(int x, int y, Transform* parent) {
    // The holder is found before the routine starts, so the transform passed in may go away while
    // the waves run.
    StartRoutine(FireWaves(x, y, Holder(parent)), "ActiveFire");
}

// The centre burns at 0 s, the first ring at 0.15 s and the second at 0.3 s. If the holder is
// destroyed meanwhile, the remaining cells are skipped.
Routine Effect::FireWaves(int x, int y, ObjectRef holder) {
    FireCell(holder.get(), {x, y, 0});
    co_await Wait(kWaveGap);
    for (const EffectCell& c : EffectCells::Ring1(x, y)) FireCell(holder.get(), c);
    co_await Wait(kWaveGap);
    for (const EffectCell& c : EffectCells::Ring2(x, y)) FireCell(holder.get(), c);
}

void Effect::ActiveEarth(int x, int y, Transform* parent) {
    EarthCells(Holder(parent), EffectCells::SunRing1(x, y), 1);
}

// Both rings appear at once, without the gaps of the fire waves.
void Effect::ActiveEarthFire(int x, int y, Transform* parent) {
    GameObject* holder = Holder(parent);
    EarthCells(holder, EffectCells::SunRing1(x, y), 2);
    EarthCells(holder, EffectCells::Ring2(x, y), 2);
}

void Effect::ActiveEarthRun(int x, int y, Transform* parent) {
    StartRoutine(EarthRun(x, y, Holder(parent)), "ActiveEarthRun");
}

// After the flash the centre bursts at 0.85 s, the rings follow at 1.0 s and 1.15 s, and the band
// waves 3 to 11 run from 1.3 s to 2.5 s. Wave cells beyond the sides are dropped by EarthCell.
Routine Effect::EarthRun(int x, int y, ObjectRef holder) {
    if (holder && CombineFirstEffect) {
        GameObject* flash = GameObject::Instantiate(CombineFirstEffect.get(), &holder->transform());
        flash->transform().localPosition = CellPosition(*holder, x, y);
        flash->transform().localScale = BubbleScale();
        SetOrder(*flash, kFireSunOrder);
    }
    co_await Wait(0.85f);
    EarthCell(holder.get(), x, y, kSunBurstType);
    co_await Wait(kWaveGap);
    EarthCells(holder.get(), EffectCells::Ring1(x, y), kSunBurstType);
    co_await Wait(kWaveGap);
    EarthCells(holder.get(), EffectCells::Ring2(x, y), kSunBurstType);
    co_await Wait(kWaveGap);
    for (int i = 3; i <= 11; ++i) {
        EarthCells(holder.get(), EffectCells::BandWave(x, y, i), kSunBurstType);
        co_await Wait(kWaveGap);
    }
}

void Effect::ActiveFireCombineEffect(Transform* m_transform, int fromColumn, int toColumn, int fromRow, int toRow) {
    StartRoutine(ColumnSweep(Holder(m_transform), fromColumn, toColumn, fromRow, toRow, "FireActive", true, 1.0f),
                 "ActiveFireCombineEffect");
}

void Effect::ActiveWaterCombineEffect(Transform* m_transform, int fromCol, int toCol, int fromRow, int toRow,
                                      int type) {
    StartRoutine(ColumnSweep(Holder(m_transform), fromCol, toCol, fromRow, toRow,
                             type != 0 ? "WaterExplore" : "WaterActive", false, 1.4f),
                 "ActiveWaterCombineEffect");
}

// Both column ends are included and may come in either order: from 5 to 3 draws 5, 4, 3, turned by
// 90 if turning is asked for. Rows must ascend, or nothing is drawn. The state is a bare pointer
// kept across waits, so pass a string literal.
Routine Effect::ColumnSweep(ObjectRef holder, int fromCol, int toCol, int fromRow, int toRow, const char* state,
                            bool turned, float hideAfter) {
    const bool down = fromCol > toCol;
    const float angle = !turned ? 0.0f : down ? 90.0f : 270.0f;
    // Water cells share the pool with fire and sun cells and may come back with their order, so
    // the template's own order is put back.
    const int order = turned ? kFireSunOrder : FirstOrder(effect.get());
    for (int col = fromCol; down ? col >= toCol : col <= toCol; col += down ? -1 : 1) {
        for (int row = fromRow; row <= toRow; ++row) {
            GameObject* obj = PlaceCell(holder.get(), col, row, state, angle, hideAfter);
            if (obj) SetOrder(*obj, order);
        }
        co_await Wait(kWaveGap);
    }
}

void Effect::HiddenEffect(int type, GameObject* obj, float waitTime) {
    StartRoutine(Hide(type, obj, waitTime), "HiddenEffect");
}

Routine Effect::Hide(int type, ObjectRef obj, float waitTime) {
    co_await Wait(waitTime);
    // The object may have been destroyed during the wait; then there is nothing to hide or keep.
    if (!obj) co_return;
    obj->SetActive(false);
    if (type == -1) {
        EffectBubbles.Return(obj.get());
    } else if (ObjectRef* slot = TreeSlot(type)) {
        *slot = obj;
    }
}

ObjectRef* Effect::TreeSlot(int type) {
    switch (type) {
    case 0: return &Tree1Green;
    case 1: return &Tree3Green;
    case 2: return &Tree11Green;
    case 3: return &Tree3Red;
    default: return nullptr;
    }
}

void Effect::BreakLeafBubble(Vector3 pos, int type) {
    // The type indexes LeafPrefabs below, so anything outside 0 to 3 must stop here.
    if (type < 0 || type > 3) return;
    Spawner(type, {pos.x, pos.y, -3}, LeafPrefabs[static_cast<size_t>(type)].get(), VINE_TIME);
}

// Shows the tree kept in the type's slot if it is hidden. While that one is still playing, or the
// slot is empty, a new copy is made, and only then is the prefab needed.
GameObject* Effect::Spawner(int type, Vector3 pos, const GameObject* prefab, float TIME, Transform* parent) {
    ObjectRef* slot = TreeSlot(type);
    GameObject* tree = slot && *slot && !(*slot)->activeSelf() ? slot->get() : nullptr;
    if (!tree) {
        if (!prefab) return nullptr;
        tree = GameObject::Instantiate(prefab);
    }
    // The parent comes first because the scale and position set next are relative to it; with no
    // parent the position is a world one.
    tree->transform().SetParent(parent, false);
    tree->transform().localScale = TreeScale();
    if (parent)
        tree->transform().localPosition = pos;
    else
        tree->transform().SetPosition(pos);
    tree->SetActive(true);  // a tree shown again starts its clip over
    HiddenEffect(type, tree, TIME);
    return tree;
}

void Effect::BurstDragon(Vector3 Pos) {
    if (!DragonBurst) return;
    tmp = GameObject::Instantiate(DragonBurst.get(), Pos);
    tmp->transform().localScale = BubbleScale();
}

void Effect::InsBird2() {
    // The old eagles go first, because the loop overwrites the only references to them held here.
    RemoveEagles();
    // Copies and templates are paired by index, so the two lists must keep the same order. A
    // missing template leaves its copy null.
    ObjectRef* copies[] = {&newPrefab, &Bird2NewPrefab, &bird4Prefab, &bird5Prefab};
    const ObjectRef* templates[] = {&Bird2, &bird3, &birds[0], &birds[1]};
    for (size_t i = 0; i < 4; ++i) {
        const GameObject* templ = templates[i]->get();
        *copies[i] = templ ? GameObject::Instantiate(templ, templ->transform().localPosition) : nullptr;
        if (*copies[i]) (*copies[i])->transform().localRotation = 0;
    }
}

void Effect::RemoveEagles() {
    for (ObjectRef* eagle : {&newPrefab, &Bird2NewPrefab, &bird4Prefab, &bird5Prefab})
        if (*eagle) GameObject::Destroy(eagle->get());
}

// Does nothing while no BirdFly exists.
void Effect::EnableBird() {
    if (BirdFly::instance) BirdFly::instance->FlyGo();
}

void Effect::DisableBird() {
    if (BirdFly::instance) BirdFly::instance->disableGo();
}
