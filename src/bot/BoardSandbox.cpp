#include "bot/BoardSandbox.h"

#include <algorithm>
#include <unordered_map>

#include "board/BoardAttacher.h"
#include "board/BoardGeometry.h"
#include "board/Bubble.h"
#include "board/BubbleBoard.h"
#include "level/BubbleIds.h"
#include "board/BubbleKinds.h"
#include "board/FlightStep.h"
#include "bot/PredictionScope.h"
#include "gameplay/AimMath.h"
#include "platform/core/GameObject.h"

namespace {
// A shot that has not landed after this many frames never will (it would have crossed the
// screen many times over).
constexpr int kMaxFlightFrames = 900;
}  // namespace

class BoardSandbox::ActiveScope {
public:
    explicit ActiveScope(GameObject& root) : m_root(root) { m_root.SetActive(true); }
    ~ActiveScope() { m_root.SetActive(false); }
    ActiveScope(const ActiveScope&) = delete;
    ActiveScope& operator=(const ActiveScope&) = delete;

private:
    GameObject& m_root;
};

BoardSandbox::BoardSandbox(GameObject* bubbleTemplate) : m_template(BodilessCopy(bubbleTemplate)) {}

BoardSandbox::~BoardSandbox() {
    Discard();
    if (GameObject* copy = m_template.get()) GameObject::Destroy(copy);
}

GameObject* BoardSandbox::BodilessCopy(const GameObject* bubbleTemplate) {
    // The board's rules test bubbles by their positions; the bodies and colliders of the
    // board's template only cost time here: every landing switches the copy on, and each
    // body then enters and leaves the physics world.
    const Bubble* source = bubbleTemplate ? bubbleTemplate->GetComponent<Bubble>() : nullptr;
    if (!source) return nullptr;
    GameObject* copy = GameObject::CreateTemplate(bubbleTemplate->name);
    copy->AddComponent<Bubble>(*source);
    return copy;
}

void BoardSandbox::Discard() {
    if (GameObject* root = m_root.get()) {
        root->SetActive(false);
        GameObject::Destroy(root);
    }
    m_root = nullptr;
    m_board = nullptr;
    m_shot = nullptr;
}

void BoardSandbox::Restore(Bubble* b, const BoardSnapshot::Record& r) {
    b->ID = r.id;
    b->special = r.special;
    b->subID = r.subID;
    b->dataValue = r.dataValue;
    b->effectID = r.effectID;
    b->FrostedState = r.frosted;
    b->Lock = r.lock;
}

BubbleBoard* BoardSandbox::NewBoard() {
    auto* board = GameObject::Create("BotSandboxBoard", &m_root->transform())->AddComponent<BubbleBoard>();
    board->BubblePrefab = m_template;
    board->mapData = m_loaded.map;
    board->transform()->SetPosition(m_loaded.origin);
    board->_bubblesArray = BubbleGrid(m_loaded.lengthY, board->_bubbleEachRow);
    board->lengthY = m_loaded.lengthY;
    board->didFinishLoading = true;
    return board;
}

Bubble* BoardSandbox::Create(BubbleBoard& board, const BoardSnapshot::Record& r) {
    // Created with the kind it shows now, so no random kind is drawn again.
    Bubble* b = board.CreateBubbleAt(r.x, r.y, r.id, r.special, r.subID, r.dataValue);
    if (b) Restore(b, r);
    return b;
}

void BoardSandbox::Load(const BoardSnapshot& snapshot) {
    PredictionScope scope(m_host, m_lean.get());
    Discard();
    m_loaded = snapshot;
    m_dirty = false;
    GameObject* root = GameObject::Create("BotSandbox");
    root->SetActive(false);
    m_root = root;
    BubbleBoard* board = NewBoard();
    m_board = board;
    m_kept.clear();
    for (const BoardSnapshot::Record& r : snapshot.bubbles) m_kept.emplace_back(Create(*board, r));
    board->UpdateBoardedBubbles();
    m_near.Build(*board, Bubble::BUBBLE_COLLIDE_RADIUS);
    m_host.Clear();
}

void BoardSandbox::Reload() {
    // Building the whole board again for every landing was most of a prediction's cost: the
    // bubbles a shot left alone move to a fresh board, only the others are built again.
    PredictionScope scope(m_host, m_lean.get());
    BubbleBoard* old = m_board.get();
    BubbleBoard* board = NewBoard();
    std::unordered_map<const Bubble*, size_t> order;
    for (size_t i = 0; i < m_kept.size(); ++i) {
        const BoardSnapshot::Record& r = m_loaded.bubbles[i];
        Bubble* b = m_kept[i].bubble();
        if (b && old && m_kept[i].Untouched(*old, r)) {
            Adopt(*board, b, r);
            m_kept[i].Reset();
        } else {
            b = Create(*board, r);
            m_kept[i] = KeptBubble(b);
        }
        if (b) order.emplace(b, i);
    }
    Relink(*board, order);
    board->UpdateBoardedBubbles();
    if (old) GameObject::Destroy(old->gameObject());  // with the shot and whatever else the landing left
    m_board = board;
    m_near.Build(*board, Bubble::BUBBLE_COLLIDE_RADIUS);
    m_shot = nullptr;
    m_dirty = false;
    m_host.Clear();
}

void BoardSandbox::Adopt(BubbleBoard& board, Bubble* b, const BoardSnapshot::Record& r) {
    b->transform()->SetParent(board.transform(), false);
    b->_positionX = r.x;
    b->_positionY = r.y;
    board._bubbleList.emplace_back(b);
    const int row = board.mapData.mapSizeY - r.y;
    board.EnsureRow(row);
    board._bubblesArray.Set(row, r.x, b);
    if (r.id == BubbleId::Cloud) board._CloudBubbles.emplace_back(b);
}

void BoardSandbox::Relink(BubbleBoard& board, const std::unordered_map<const Bubble*, size_t>& order) {
    // The links exactly as building in record order makes them: each bubble first lists the
    // neighbours built before it, in direction order, then those built after it, in the order
    // they were built.
    std::vector<std::pair<size_t, Bubble*>> later;
    for (const Ref<Bubble>& ref : board._bubbleList) {
        Bubble* b = ref.get();
        if (!b) continue;
        const size_t index = order.at(b);
        b->linkedBubbles.clear();
        later.clear();
        board.ForEachNeighbour(b->_positionX, b->_positionY, [&](Bubble* n) {
            const auto it = order.find(n);
            if (it == order.end()) return;
            if (it->second < index) b->linkedBubbles.emplace_back(n);
            else later.emplace_back(it->second, n);
        });
        std::sort(later.begin(), later.end());
        for (const auto& [unused, n] : later) b->linkedBubbles.emplace_back(n);
    }
}

Bubble* BoardSandbox::MakeShot(int shotId, int effectID) {
    GameObject* obj = GameObject::Instantiate(m_template.get(), &m_board->transform()->gameObject()->transform());
    Bubble* shot = obj->GetComponent<Bubble>();
    shot->SetBubbleColor(shotId, 0, false, BubbleSubtype::None, -1);
    shot->effectID = effectID;
    return shot;
}

void BoardSandbox::Snap(Bubble* shot, int& x, int& y) {
    // The placement of the board's attachment: nearest cell, clamped to the top row, then the
    // walk back along the flight to a free cell.
    BubbleBoard& board = *m_board;
    BoardAttacher::CellUnder(board, shot->transform()->localPosition, x, y);
    int indY = board.mapData.mapSizeY - y;
    BoardAttacher::BackWalk(board, shot, x, y, indY);
    x = std::clamp(x, 0, 11);
}

ShotOutcome BoardSandbox::Fly(int shotId, int effectID, Vector3 from, float angle, float speedDiv) {
    if (m_dirty) Reload();
    PredictionScope scope(m_host, m_lean.get());
    if (!m_shot) m_shot = MakeShot(shotId, effectID);
    Bubble* shot = m_shot.get();
    shot->ID = shotId;
    shot->effectID = effectID;
    shot->isBounced = false;
    shot->touchedBubble = nullptr;
    shot->_positionX = -1;
    shot->velocity = AimMath::GetVelocity(angle, speedDiv);
    shot->transform()->SetPosition(from);
    m_host._flyingBubbles = {shot};
    m_host.speedDiv = speedDiv;
    BubbleBoard& board = *m_board;
    const PlayfieldWalls walls = BoardGeometry::Walls();
    const auto wallTest = [shot, &walls](Vector3 p) { return FlightStep::ExitCode(p.xy(), shot->isBounced, walls); };
    ShotOutcome out;
    for (m_frames = 1; m_frames <= kMaxFlightFrames; ++m_frames) {
        // The flight step of the frame, then the board's catching test of the same frame.
        Vector3 p;
        if (FlightStep::Frame(*shot->transform(), shot->velocity, p, walls, wallTest) == FlightStep::LEFT_BOTTOM)
            return out;
        if (p.y < board.lowestBubblePos - Bubble::BUBBLE_RADIUS) continue;
        bool caught = p.y > board.transform()->position().y;
        if (!caught && m_near.AnyWithin(p + Vector3(shot->velocity))) {
            Bubble* met = board.MeetAnyBubble(p + Vector3(shot->velocity), true, shot);
            if (shot->_positionX >= 0) {  // a bumper's corner rule attached it at once
                m_dirty = true;
                m_shot = nullptr;
                out.onBoard = true;
                out.x = shot->_positionX;
                out.y = shot->_positionY;
                return out;
            }
            caught = met && !met->IsABounce();
        }
        if (caught) {
            out.onBoard = true;
            Snap(shot, out.x, out.y);
            return out;
        }
    }
    return out;
}

ShotOutcome BoardSandbox::Land(int shotId, int effectID, const ShotOutcome& flight) {
    if (m_dirty) Reload();
    PredictionScope scope(m_host, m_lean.get());
    m_host.Clear();
    ShotOutcome out = flight;
    BubbleBoard& board = *m_board;
    if (flight.onBoard) {
        // Switched on while the shot lands: the neighbours' reactions start routines, which
        // need live objects. Switched off again before anything else can see the copy.
        ActiveScope live(*m_root.get());
        Bubble* shot = MakeShot(shotId, effectID);
        shot->transform()->localPosition = board.CellLocal(flight.x, flight.y);
        board.AddFlyingBubble(shot, flight.x, flight.y);
        board.needUpdateBoard = false;
        board.UpdateProcessList();
    }
    out.popped = static_cast<int>(m_host.KillList.size());
    out.dropped = static_cast<int>(m_host.DropList.size());
    out.kitsFreed = m_host.rescued;
    out.supplyLost = m_host.ReduedShootBubble;
    out.supplyGained = m_host.AddedShootBubble;
    out.after = BoardSnapshot::Capture(board);
    Survey(flight.onBoard ? board.BubbleAtCell(flight.x, flight.y) : nullptr, out);
    if (flight.onBoard) {  // a shot that leaves the board changes nothing: no rebuild needed
        m_dirty = true;
        m_shot = nullptr;
    }
    return out;
}

bool BoardSandbox::Touches(int x, int y, int id) {
    if (m_dirty) Reload();
    bool touches = false;
    m_board->ForEachNeighbour(x, y, [&](const Bubble* n) {
        const bool plain = BubbleKinds::IsNormal(n->ID) && n->special == 0 && n->subID == BubbleSubtype::None &&
                           n->Lock == LockValue::None && n->FrostedState == 0 && n->effectID == ElementCode::None;
        touches = touches || n->ID == id || !plain;
    });
    return touches;
}

void BoardSandbox::Survey(const Bubble* shot, ShotOutcome& out) {
    BubbleBoard& board = *m_board;
    auto freeNeighbours = [&board](int x, int y) {
        int n = 0;
        for (int dir = 0; dir < 6; ++dir) {
            int nx = 0, ny = 0;
            if (board.NeighbourCell(x, y, dir, nx, ny) && board.IsValidPosition(nx, ny)) ++n;
        }
        return n;
    };
    for (const Ref<Bubble>& ref : board._bubbleList)
        if (ref && ref->subID == BubbleSubtype::Kit)
            out.kitExposure += freeNeighbours(ref->_positionX, ref->_positionY);
    if (!shot) return;
    for (const Ref<Bubble>& n : shot->linkedBubbles) {
        if (!n) continue;
        if (n->ID == shot->ID) ++out.sameColourNeighbours;
        // A bubble of the kit's own colour is a step towards freeing it; any other walls it in.
        if (n->subID == BubbleSubtype::Kit && n->ID != shot->ID) ++out.kitsBuried;
    }
}
