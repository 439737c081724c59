/*
 * Decides when a flying shot stops, which cell takes it and what its arrival sets off. Each update
 * tests the host's flying shots one step ahead against the board's bubbles; a bumper changes the
 * shot's velocity, while another bubble makes it land. Landing takes the shot out of flight, walks
 * it back to a free cell, then records it in the board's list and row array before its neighbours
 * react. The functions keep no state of their own: they work on the board, the shot and the
 * current BoardHost. Rows are stored by indY, which is mapSizeY minus the grid y.
 */
#include "board/BoardAttacher.h"

#include <algorithm>
#include <cmath>

#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "board/BubbleBoard.h"
#include "board/SoundCues.h"
#include "level/BubbleIds.h"
#include "board/BubbleKinds.h"
#include "board/BumperBounce.h"
#include "board/ElementSweeps.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
// A back-walk longer than this cannot retrace any flight on the board: the shot had no
// velocity to walk back along, so the nearest free cell takes it.
constexpr int kMaxBackSteps = 2000;

bool Contains(const BubbleList& list, const Bubble* b) {
    return std::any_of(list.begin(), list.end(), [b](const Ref<Bubble>& r) { return r.get() == b; });
}
}  // namespace

// At most one shot lands per call: after a landing the method returns, and the remaining shots are
// tested on the next call. Without a host there are no shots and nothing happens.
void BoardAttacher::UpdateFlyingBubble(BubbleBoard& board) {
    BoardHost* host = BoardHost::Current();
    if (!host) return;
    const float r = Bubble::BUBBLE_RADIUS;
    // The loop runs over a copy because a landing erases the shot from the host's own list, which
    // would invalidate the iteration. Membership is checked against the live list for the same
    // reason.
    const BubbleList shots = host->_flyingBubbles;
    for (const Ref<Bubble>& ref : shots) {
        Bubble* shot = ref.get();
        if (!shot || !Contains(host->_flyingBubbles, shot)) continue;
        const Vector3 pos = shot->transform()->position();
        if (pos.y < board.lowestBubblePos - r) continue;
        // Above the board's origin there is no bubble left to meet, so the shot lands without one.
        if (pos.y > board.transform()->position().y) {
            board.AddFlyingBubble(shot, nullptr);
            return;
        }
        // Velocity is a distance per step, so this is where the shot will be after its next step.
        const Vector3 ahead = pos + Vector3(shot->velocity);
        Bubble* met = board.MeetAnyBubble(ahead, true, shot);
        if (!Contains(host->_flyingBubbles, shot)) return;  // a bumper corner took it
        if (met && !met->IsABounce()) {
            BubbleBoard::isMeetAnyBubble = true;
            board.AddFlyingBubble(shot, met);
            BubbleBoard::isMeetAnyBubble = false;
            return;
        }
    }
}

// Scans from the newest bubble to the oldest and takes the first hit, which need not be the
// closest. The meeting area is a square: with a half side of 0.32, an offset of (0.3, 0.3) counts
// although the centres are about 0.42 apart. With a null root it is a pure query; otherwise it
// also turns the shot at a bumper or records the touched bubble.
Bubble* BoardAttacher::MeetAnyBubble(BubbleBoard& board, Vector3 pos, bool /*transparentCheck*/, Bubble* root) {
    const float c = Bubble::BUBBLE_COLLIDE_RADIUS;
    if (pos.y < board.lowestBubblePos - (c + board.reduceY)) return nullptr;
    Bubble* met = nullptr;
    // The board's placement once for all its bubbles, rather than once per bubble and frame.
    Transform* boardTransform = board.transform();
    const Affine2D toWorld = boardTransform->localToWorld();
    for (auto it = board._bubbleList.rbegin(); it != board._bubbleList.rend() && !met; ++it) {
        Bubble* b = it->get();
        if (!b) continue;
        const Vector3 bp = MeetingPosition(*b, boardTransform, toWorld);
        if (std::fabs(bp.x - pos.x) < c && std::fabs(bp.y - pos.y) < c) met = b;
    }
    if (!met || !root) return met;
    if (met->IsABounce()) {
        board.CalculateVelocity(root, met);
        // Set after the velocity is worked out, because CalculateVelocity reads the flag to learn
        // whether an earlier bumper had already turned this shot.
        root->isBounced = true;
        return met;
    }
    // Meeting the same bubble twice in a row is reported only the first time.
    if (root->touchedBubble == met) return nullptr;
    root->touchedBubble = met;
    return met;
}

Vector3 BoardAttacher::MeetingPosition(const Bubble& b, const Transform* board, const Affine2D& boardToWorld) {
    const Transform* t = b.transform();
    return t->parent() == board ? boardToWorld.Apply(t->localPosition) : t->position();
}

// Has to run before any cell is computed: the landing code reads the shot's localPosition as board
// coordinates, which holds only once the board is its parent.
void BoardAttacher::TakeOutOfFlight(BubbleBoard& board, Bubble* root) {
    board.movingDelay = 0;
    if (BoardHost* host = BoardHost::Current()) {
        auto& flying = host->_flyingBubbles;
        flying.erase(std::remove_if(flying.begin(), flying.end(), [root](const Ref<Bubble>& r) { return r.get() == root; }),
                     flying.end());
        host->waitToFinishTime = 0;
    }
    BoardHost::DROP_DELAY_TIME = 0;
    root->isMoving = false;
    root->gameObject()->tag = "bubble";
    root->transform()->SetParent(board.transform(), true);
}

// Breadth-first search over the six neighbour directions, so the result is the fewest cell steps
// away. The start cell itself is not tested. When no free cell is reachable, x and y keep their
// values.
bool BoardAttacher::NearestFreeCell(BubbleBoard& board, int& x, int& y) {
    std::vector<std::pair<int, int>> seen = {{x, y}};
    // The seen list doubles as the queue and grows inside the loop, hence the index instead of an
    // iterator.
    for (size_t i = 0; i < seen.size(); ++i) {
        for (int dir = 0; dir < 6; ++dir) {
            int nx = 0, ny = 0;
            if (!board.NeighbourCell(seen[i].first, seen[i].second, dir, nx, ny)) continue;
            if (std::find(seen.begin(), seen.end(), std::make_pair(nx, ny)) != seen.end()) continue;
            if (!board.BubbleAtCell(nx, ny)) {
                x = nx;
                y = ny;
                return true;
            }
            seen.emplace_back(nx, ny);
        }
    }
    return false;
}

void BoardAttacher::CellUnder(const BubbleBoard& board, Vector3 local, int& x, int& y) {
    // No row lies above the top one (local height 0). Its column is found on the top row itself:
    // the row above is shifted the other way, so its column would be half a pitch off.
    local.y = std::min(local.y, 0.0f);
    board.LocalToCell(local, x, y);
}

// Expects the shot to be a child of the board already, and x, y and indY to describe the cell
// under it. It moves back a tenth of the velocity at a time, so it stops close to where the path
// entered the occupied cell.
void BoardAttacher::BackWalk(BubbleBoard& board, Bubble* root, int& x, int& y, int& indY) {
    const int top = board.mapData.mapSizeY;
    const float r = Bubble::BUBBLE_RADIUS;
    Vector2 step = root->velocity / 10;
    Transform* t = root->transform();
    auto occupied = [&]() {
        // A row outside the array counts as free; the caller creates it afterwards with EnsureRow.
        // Columns are clamped to 0..11 only for the lookup.
        return indY >= 0 && indY < board.lengthY && board._bubblesArray.At(indY, std::clamp(x, 0, 11)) != nullptr;
    };
    int steps = 0;
    while (occupied() && steps++ < kMaxBackSteps) {
        Vector3 p = t->position();
        p.x -= step.x;
        p.y -= step.y;
        // Reversing step.x at a wall lets the walk follow the reflected part of the flight. With
        // the left wall at -2.15 and a radius of 0.43 the limit is -1.935, so a shot at -1.95 is
        // put back on the limit and then moves away from the wall.
        if (p.x <= BoardGeometry::LeftWall + r / 2) {
            p.x = BoardGeometry::LeftWall + r / 2;
            step.x = -step.x;
        } else if (p.x >= BoardGeometry::RightWall - r / 2) {
            p.x = BoardGeometry::RightWall - r / 2;
            step.x = -step.x;
        }
        t->SetPosition(p);
        // A shot turned downwards by a bumper walks back upwards, past the top row perhaps.
        CellUnder(board, t->localPosition, x, y);
        indY = top - y;
    }
    // Still occupied means the step limit ended the walk, as happens with zero velocity. The
    // column is clamped first so the search starts from the cell that was actually tested.
    if (occupied()) {
        x = std::clamp(x, 0, 11);
        if (NearestFreeCell(board, x, y)) indY = top - y;
    }
}

void BoardAttacher::AddFlyingBubble(BubbleBoard& board, Bubble* root, Bubble* /*metBubble*/) {
    if (!root) return;
    TakeOutOfFlight(board, root);
    int x = 0, y = 0;
    CellUnder(board, root->transform()->localPosition, x, y);
    int indY = board.mapData.mapSizeY - y;
    BackWalk(board, root, x, y, indY);
    // The walk may end on a free cell with a column outside the grid, and the row may not exist
    // yet; both are settled before the shot is stored.
    x = std::clamp(x, 0, 11);
    board.EnsureRow(indY);
    board.AppendFlyingBubble(root, x, y, indY);
}

// Lands the shot in a cell the caller has already chosen. There is no back-walk, so the caller
// must make sure the cell is free.
void BoardAttacher::AddFlyingBubbleAt(BubbleBoard& board, Bubble* root, int x, int y) {
    if (!root) return;
    TakeOutOfFlight(board, root);
    const int indY = board.mapData.mapSizeY - y;
    board.EnsureRow(indY);
    board.AppendFlyingBubble(root, x, y, indY);
}

// The row indY must exist by now. Grid position and links are set before the reactions, since
// ReactToNeighbours works from the shot's linkedBubbles.
void BoardAttacher::AppendFlyingBubble(BubbleBoard& board, Bubble* root, int x, int y, int indY) {
    Transform* t = root->transform();
    Vector3 local = board.CellLocal(x, y);
    local.z = -0.5f;
    t->localPosition = local;
    if (root->effectID == ElementCode::None || root->effectID == ElementCode::RainbowBooster)
        t->localScale = {Bubble::BUBBLE_SCALE, Bubble::BUBBLE_SCALE, 1};
    root->_positionX = x;
    root->_positionY = y;
    board.SetBubbleLinks(root);
    board._bubbleList.emplace_back(root);
    board._bubblesArray.Set(indY, x, root);
    if (root->effectID == ElementCode::None) {
        if (Animator* a = root->anim()) {
            a->SetEnabled(true);
            if (!root->IsABounce()) a->Play("Touched");
        }
    }
    board.distance = 0;
    ElementSweeps::BeginLanding(board);
    if (root->effectID > ElementCode::None) {
        const float height = t->position().y;
        // An element bubble landing above the top wall asks for the board to move by the excess:
        // at height 3.4 with the wall at 3, distance becomes 0.4.
        if (height > BoardGeometry::TopWall) {
            board.distance = height - BoardGeometry::TopWall;
            BubbleBoard::needUpdateMoving = true;
        }
        board.UpdateProccessListForSpecialBubble(root, board._connectedList, board._connectedList);
    }
    ReactToNeighbours(board, root);
    board.needUpdateBoard = true;
    // A landed bubble no longer takes part in physics; both components are optional.
    if (auto* body = root->rigid()) body->SetEnabled(false);
    if (auto* collider = root->gameObject()->GetComponent<CircleCollider2D>()) collider->SetEnabled(false);
}

// Runs through a copy of the links, so changes to them during the reactions cannot disturb the
// loop. A single normal neighbour is enough to keep spikes and death bubbles from reacting.
void BoardAttacher::ReactToNeighbours(BubbleBoard& board, Bubble* root) {
    BoardHost* host = BoardHost::Current();
    const BubbleList neighbours = root->linkedBubbles;
    const bool hasNormal = std::any_of(neighbours.begin(), neighbours.end(),
                                       [](const Ref<Bubble>& n) { return n && n->IsNormalID(); });
    auto pop = [&board](Bubble* b) {
        // Two reactions may name the same bubble; it is queued once.
        if (!Contains(board._nextProcessList, b)) board._nextProcessList.emplace_back(b);
    };
    bool drained = false;
    for (const Ref<Bubble>& ref : neighbours) {
        Bubble* n = ref.get();
        if (!n) continue;
        if (n->ID == BubbleId::Spike && !hasNormal) {
            SoundCues::Play(SoundCue::SpikeHit);
            n->markedToKill = true;
            pop(root);
        } else if (n->ID == BubbleId::Cloud || n->ID == BubbleId::Neutral || n->IsSmoke() ||
                   n->ID == BubbleId::LanternDrain) {
            n->markedToKill = true;
            n->isInSpecialList = true;
            pop(n);
            // Several drain bubbles touched by one landing empty the lanterns only once.
            if (n->ID == BubbleId::LanternDrain && !drained && host) {
                host->DrainLanterns();
                drained = true;
            }
        } else if (n->ID == BubbleId::Death && !hasNormal) {
            SoundCues::Play(SoundCue::DeathHit);
            n->StartRoutine(n->ActiveDeath(), "ActiveDeath");
            board._lastFlyingBubble = nullptr;
            // A death bubble ends the reactions at once: neighbours later in the list are neither
            // set off nor nudged.
            return;
        }
        // An element bubble that a sweep of this landing has already set off has run its own
        // sweeps; running them again would only stretch every delay.
        if (n != root && n->effectID > ElementCode::None && !ElementSweeps::HasSetOff(board, n))
            board.UpdateProccessListForSpecialBubble(n, board._connectedList, board._connectedList);
        if (!n->IsABounce() && !n->IsSmoke()) board.MoveTouchedBubble(root, n);
    }
    // The shot has already left the flying list, so this sees only other shots. While any remain,
    // no bubble is recorded as the last one.
    const bool othersFlying = host && !host->_flyingBubbles.empty();
    board._lastFlyingBubble = othersFlying ? nullptr : root;
}

bool BoardAttacher::OtherColliderNear(Vector2 point, const Bubble* root, const Bubble* bumper) {
    // The shot's own collider is always at its position and the bumper's is what the shot met:
    // counting either would make the test true on every contact.
    for (Collider2D* c : Physics2D::OverlapCircleAll(point, 0.2f))
        if (!BelongsTo(c, root) && !BelongsTo(c, bumper)) return true;
    return false;
}

// Climbs the parent chain, so a collider on a child object counts as the bubble's. Nothing belongs
// to a null bubble.
bool BoardAttacher::BelongsTo(const Collider2D* collider, const Bubble* b) {
    const Transform* own = b ? b->transform() : nullptr;
    for (const Transform* t = &collider->gameObject()->transform(); t && own; t = t->parent())
        if (t == own) return true;
    return false;
}

// Slanted bumpers turn the shot by angle, the others mirror one velocity component. Without a host
// a slanted bumper leaves the velocity unchanged.
void BoardAttacher::CalculateVelocity(BubbleBoard& board, Bubble* root, Bubble* b) {
    const Vector2 v = root->velocity;
    float a = std::atan2(v.y, v.x) * Mathf::Rad2Deg;
    while (a < 0) a += 360;
    const Vector2 p = root->transform()->position().xy();
    const int id = b->ID;
    const bool minus = id == BubbleId::BumperDown60 || id == BubbleId::Bumper2Down60 || id == BubbleId::Bumper3Down60;
    const bool plus = id == BubbleId::BumperUp60 || id == BubbleId::Bumper2Up60 || id == BubbleId::Bumper3Up60;
    BoardHost* host = BoardHost::Current();
    if (minus || plus) {
        // At either end of an odd row the shot may land beside the bumper instead of turning. For
        // a bumper at column 10, row 7, the target is the last column of row 6. UpdateFlyingBubble
        // notices this because the shot has left the flying list.
        const bool corner = (id == BubbleId::Bumper2Up60 || id == BubbleId::Bumper3Down60) &&
                            (b->_positionX == 0 || b->_positionX == 10) &&
                            (b->_positionY % 2 != 0);
        const int cornerX = b->_positionX == 10 ? BubbleGrid::kColumns - 1 : 0;
        // The corner cell may already hold a bubble; the shot then bounces as anywhere else.
        if (corner && !board.BubbleAtCell(cornerX, b->_positionY - 1) && OtherColliderNear(p, root, b)) {
            board.AddFlyingBubble(root, cornerX, b->_positionY - 1);
            return;
        }
        const float turned = BumperBounce::NewAngle(minus, root->isBounced, a, v.y);
        if (host) root->velocity = host->GetVelocity(turned);
        return;
    }
    // Another collider close by is taken as a hit from the side: (0.1, 0.2) becomes (-0.1, 0.2).
    // Otherwise the shot is reflected vertically, to (0.1, -0.2).
    if ((id == BubbleId::Bumper2Row || id == BubbleId::Bumper3Row) && OtherColliderNear(p, root, b))
        root->velocity = {-v.x, v.y};
    else
        root->velocity = {v.x, -v.y};
}

Routine BoardAttacher::Nudge(Bubble* n, Vector2 delta) {
    Transform* t = n->transform();
    const Vector3 rest = t->localPosition;
    t->localPosition = t->localPosition + Vector3(delta);
    co_await Wait(0.03f);
    t->localPosition = t->localPosition + Vector3(delta);
    co_await Wait(0.03f);
    // Restoring the saved position, rather than subtracting the two moves, leaves no rounding
    // error in the bubble's cell position.
    t->localPosition = rest;
}

// Pushes the touched bubble directly away from the shot. Nudge applies a sixth of a flight step
// twice, so the bubble moves at most a third of a step.
void BoardAttacher::MoveTouchedBubble(BubbleBoard& /*board*/, Bubble* root, Bubble* touched) {
    BoardHost* host = BoardHost::Current();
    if (!host || !touched) return;
    const Vector3 d = touched->transform()->position() - root->transform()->position();
    const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    touched->StartRoutine(Nudge(touched, host->GetVelocity(angle) / 6), "MoveTouchedBubble");
}
