/*
 * Builds a level's bubbles on a grid of staggered rows, converts between cells and local
 * positions, and drives the board's work each frame. Cell rows count upwards with mapSizeY at the
 * top, while grid rows count down from 0, so grid row = mapSizeY - y. A placed bubble is recorded
 * in _bubbleList, in _bubblesArray and in its neighbours' links, and these have to be kept in
 * step. Update acts on the needUpdate flags; popping, attaching, scrolling and sweeps are handed
 * to classes that work on this board's state.
 */
#include "board/BubbleBoard.h"

#include <cmath>

#include "board/BoardAttacher.h"
#include "board/BoardHost.h"
#include "board/BoardResolver.h"
#include "board/BoardScroller.h"
#include "board/BoardReactions.h"
#include "board/Bubble.h"
#include "level/BubbleIds.h"
#include "board/BubbleKinds.h"
#include "board/CannonBubbleManager.h"
#include "board/ElementSweeps.h"
#include "board/catalogue/BubbleTemplateFactory.h"
#include "level/GlobalData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

// The order is a rule: an identifier's place in this list is its slot in the level's randomlist.
// RandomA is slot 0, RandomB 1, RandomC 2, and RandomFirstSlot is slot 3.
const std::vector<int>& BubbleBoard::RandomRange() {
    static const std::vector<int> range = [] {
        std::vector<int> ids = {BubbleId::RandomA, BubbleId::RandomB, BubbleId::RandomC};
        for (int id = BubbleId::RandomFirstSlot; id <= BubbleId::RandomLastSlot; ++id) ids.push_back(id);
        return ids;
    }();
    return range;
}

// A copy takes over only the prefab and the speed. Grid, bubble list and flags are not copied, so
// it does not share the other board's bubbles and needs its own InitBubbleBoard.
BubbleBoard::BubbleBoard(const BubbleBoard& other)
    : Behaviour<BubbleBoard, IBubbleBoard>(other), BubblePrefab(other.BubblePrefab), movingspeed(other.movingspeed) {}

void BubbleBoard::Start() {
    needUpdateBoard = false;
    needUpdateMoving = false;
}

void BubbleBoard::Update() {
    BoardHost* host = BoardHost::Current();
    if (!host || !host->gameStarted || host->gameEnded) return;
    if (needUpdateBoard) {
        // Cleared before the work, so a request raised during it is kept for the next frame.
        needUpdateBoard = false;
        UpdateProcessList();
        UpdateWinLose();
    }
    // Handled after the board update, so a move requested there starts in the same frame.
    if (needUpdateMoving) {
        if (needMovingBack) {
            isMovingBack = true;
            StartRoutine(UpdateMoving(-distance), "UpdateMoving");
        } else {
            // Runs before distance is read for the scroll. The way back skips it and undoes the
            // same distance with the sign turned.
            UpdateBoardedBubbles();
            StartRoutine(UpdateMoving(distance), "UpdateMoving");
            host->needUpdateArrowPosition = true;
        }
        needMovingBack = false;
        // Cleared after the work, unlike needUpdateBoard, so a request raised by
        // UpdateBoardedBubbles above does not start a second move next frame.
        needUpdateMoving = false;
    }
    if (!host->_flyingBubbles.empty()) UpdateFlyingBubble();
}

float BubbleBoard::RowPitch() const { return Bubble::BUBBLE_RADIUS + reduceY; }

// With isStartWithLeft the odd rows are shifted, otherwise the even ones. This also holds for
// negative rows, which lie below the level's row 0.
bool BubbleBoard::IsShiftedRow(int y) const { return ((y % 2 == 0) != mapData.isStartWithLeft); }

// BUBBLE_RADIUS serves as the distance between the centres of two neighbours in a row, so a
// shifted row moves by half of it. The top row lies at height 0 and the rest below: with mapSizeY
// 10, row 8 is at minus two pitches.
Vector3 BubbleBoard::CellLocal(int x, int y) const {
    const float r = Bubble::BUBBLE_RADIUS;
    return {r * static_cast<float>(x) + (IsShiftedRow(y) ? r / 2 : 0),
            RowPitch() * static_cast<float>(y - mapData.mapSizeY), 0};
}

// The reverse of CellLocal. With mapSizeY 10, a height of -1.6 pitches rounds to -2 and gives row
// 8. The result can lie outside the grid, so check it before use.
void BubbleBoard::LocalToCell(Vector3 local, int& x, int& y) const {
    // nearbyint rounds a value exactly halfway to the even integer.
    y = mapData.mapSizeY + static_cast<int>(std::nearbyint(local.y / RowPitch()));
    // The row has to be settled first, since it decides whether the half shift is taken off.
    const float shift = IsShiftedRow(y) ? Bubble::BUBBLE_RADIUS / 2 : 0;
    x = static_cast<int>(std::nearbyint((local.x - shift) / Bubble::BUBBLE_RADIUS));
}

// Directions 0 to 5 run left, upper left, upper right, right, lower right, lower left, and are not
// range checked. From column 4 the upper neighbours are columns 3 and 4 in an unshifted row, 4 and
// 5 in a shifted one. nx and ny are written even when the result is false.
bool BubbleBoard::NeighbourCell(int x, int y, int direction, int& nx, int& ny) const {
    const int s = IsShiftedRow(y) ? 0 : 1;
    static const int dy[] = {0, 1, 1, 0, -1, -1};
    const int dx[] = {-1, -s, 1 - s, 1, 1 - s, -s};
    nx = x + dx[direction];
    ny = y + dy[direction];
    const int row = mapData.mapSizeY - ny;
    return nx >= 0 && nx < _bubbleEachRow && row >= 0 && row < lengthY;
}

Bubble* BubbleBoard::BubbleAtCell(int x, int y) const { return _bubblesArray.At(mapData.mapSizeY - y, x); }

// The result is local to the board, not a world position.
Vector3 BubbleBoard::IndexToPosition(int x, int y) {
    Vector3 p = CellLocal(x, y);
    p.z = -1;
    return p;
}

// Tells whether a bubble can be put into the cell: inside the grid and empty. A row the grid has
// not grown to yet counts as invalid, so EnsureRow has to come first for a new lowest row.
bool BubbleBoard::IsValidPosition(int x, int y) {
    const int r = mapData.mapSizeY - y;
    if (x < 0 || x >= _bubbleEachRow || r < 0 || r >= lengthY) return false;
    // A shifted row has no room for a twelfth bubble: it would hang half off the screen.
    if (x == _bubbleEachRow - 1 && IsShiftedRow(y)) return false;
    return BubbleAtCell(x, y) == nullptr;
}

// Takes a grid row, not a cell row. lengthY mirrors the grid's row count and bounds the cell
// checks, so it is read back after each growth.
void BubbleBoard::EnsureRow(int indY) {
    while (indY >= lengthY) {
        _bubblesArray.Grow(2);
        lengthY = _bubblesArray.rows();
    }
}

// When the level is missing, this returns before touching any state, so a board set up earlier
// keeps its contents and flags.
void BubbleBoard::InitBubbleBoard() {
    const int level = GlobalData::GetCurrentLevel();
    const auto it = GlobalData::PreloadedMapData.find(level);
    if (it == GlobalData::PreloadedMapData.end()) {
        Log::Error("BubbleBoard: level " + std::to_string(level) + " is not loaded; the board stays empty");
        return;
    }
    InitBubbleBoard(it->second);
}

// The board's position and the grid must be set before UpdateLoadingMap, which parents the bubbles
// to this transform and stores them in the grid. With mapSizeY 20, row 0 hangs 20 pitches under an
// origin 21 pitches above BotLimit; a short level hangs from TopLimit instead.
void BubbleBoard::InitBubbleBoard(const MapData& level) {
    didFinishLoading = false;
    mapData = level;
    const float r = Bubble::BUBBLE_RADIUS;
    // The lowest row starts a pitch above the band's bottom (height 0 when the band starts there).
    TopDest = std::max(RowPitch() * static_cast<float>(mapData.mapSizeY + 1) + BoardGeometry::BotLimit,
                       BoardGeometry::TopLimit);
    Vector3 origin = transform()->position();
    origin.x = BoardGeometry::LeftWall - 0.05f + r / 2;
    origin.y = TopDest;
    transform()->SetPosition(origin);
    // The level's rows 0 to mapSizeY need mapSizeY + 1 grid rows, so four spare ones remain below:
    // for mapSizeY 10, 15 rows with 11 to 14 spare.
    _bubblesArray = BubbleGrid(mapData.mapSizeY + 5, _bubbleEachRow);
    lengthY = _bubblesArray.rows();
    if (Camera* cam = Camera::main()) {
        Vector3 p = cam->transform()->position();
        p.y = IntroCameraHeight(origin.y);
        cam->transform()->SetPosition(p);
    }
    if (!BubblePrefab) BubblePrefab = BubbleTemplateFactory::BoardBubble();
    currentLoadState = 0;
    UpdateLoadingMap();
}

float BubbleBoard::IntroCameraHeight(float topRowY) {
    // The top limit is where the top row rests with the camera at 0. Raising the camera by the
    // row's height above that, plus INTRO_HEADROOM, starts the pan with the top row on screen a
    // little below its resting place; the pan then runs down the board to the camera's rest.
    return std::max(topRowY - BoardGeometry::TopLimit + INTRO_HEADROOM, 0.0f);
}

bool BubbleBoard::isRandomID(int value) const {
    const auto& range = RandomRange();
    return std::find(range.begin(), range.end(), value) != range.end();
}

// Looks up the slot by the value's place in RandomRange and draws one of that slot's colours. A
// colour listed twice is drawn twice as often.
int BubbleBoard::GetRandomNormalBubble(int value) const {
    const auto& range = RandomRange();
    const auto slot = static_cast<size_t>(std::find(range.begin(), range.end(), value) - range.begin());
    if (slot >= mapData.randomlist.size() || mapData.randomlist[slot].empty()) {
        Log::Error("BubbleBoard: random identifier " + std::to_string(value) + " has no colours; drawing 0-3");
        // The upper end is exclusive, so the + 1 lets Green be drawn too.
        return Random::Range(BubbleId::Blue, BubbleId::Green + 1);
    }
    const auto& colours = mapData.randomlist[slot];
    return colours[static_cast<size_t>(Random::Range(0, static_cast<int>(colours.size())))];
}

// A record holds column, row, identifier, subtype and data value, in that order, and must have all
// five. currentLoadState moves on even when a cell was refused, so a bad record is skipped and not
// tried again.
void BubbleBoard::UpdateLoadingMap() {
    const int total = static_cast<int>(mapData.bubbleData.size());
    for (int i = currentLoadState; i < total; ++i) {
        const auto& rec = mapData.bubbleData[static_cast<size_t>(i)];
        int id = rec[2];
        int dataValue = rec[4];
        // At most one of the two values is drawn: a random data value is only resolved when the
        // identifier itself is not random.
        if (isRandomID(id))
            id = GetRandomNormalBubble(id);
        else if (isRandomID(dataValue))
            dataValue = GetRandomNormalBubble(dataValue);
        Bubble* b = CreateBubbleAt(rec[0], rec[1], id, 0, rec[3], dataValue);
        if (b) {
            // Has to follow creation, as it needs the showing part and the cell that
            // CreateBubbleAt sets.
            ConfigureSmokeOrCannon(b, id);
            // This is the record's index in the level, so refused records leave gaps in the
            // numbering.
            b->counterID = i;
        }
        currentLoadState = i + 1;
    }
    // An empty level counts as loaded at once.
    didFinishLoading = true;
    UpdateBoardedBubbles();
}

// Returns null for a column off the board or a row above the top one. A row below the grid is
// accepted, because the grid grows to take it.
Bubble* BubbleBoard::CreateBubbleAt(int x, int y, int id, int special, int subID, int dataValue) {
    const int row = mapData.mapSizeY - y;
    if (x < 0 || x >= _bubbleEachRow || row < 0) {
        Log::Error("BubbleBoard: cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the grid");
        return nullptr;
    }
    if (!BubblePrefab) BubblePrefab = BubbleTemplateFactory::BoardBubble();
    LocalPlacement place;
    place.position = CellLocal(x, y);
    place.position.z = -0.5f;
    const float scale = BubbleKinds::IsElement(id) ? 1 : Bubble::BUBBLE_SCALE;
    place.scale = {scale, scale, 1};
    GameObject* obj = World::Current().Clone(BubblePrefab.get(), *transform(), place);
    Bubble* b = obj->GetComponent<Bubble>();
    b->SetBubbleColor(id, special, false, subID, dataValue);
    b->UpdateEffectID(id);
    // The cell must be set before SetBubbleLinks, which finds the neighbours from it.
    b->_positionX = x;
    b->_positionY = y;
    _bubbleList.emplace_back(b);
    EnsureRow(row);
    _bubblesArray.Set(row, x, b);
    // Only neighbours already placed are found. Each adjacent pair is therefore linked when its
    // second bubble is created, and the order of the records does not matter.
    SetBubbleLinks(b);
    ConfigureCreated(b, id, subID);
    return b;
}

// The first match wins, so a cloud or morph bubble with the Badboon subtype does not raise the
// anti-booster. Without a host only the cloud list is filled.
void BubbleBoard::ConfigureCreated(Bubble* b, int id, int subID) {
    BoardHost* host = BoardHost::Current();
    if (id == BubbleId::Cloud) {
        _CloudBubbles.emplace_back(b);
    } else if (id == BubbleId::Morph) {
        if (host) host->lstQuestion.emplace_back(b);
    } else if (subID == BubbleSubtype::Badboon) {
        if (host) host->SetActiveAntiBooster(BubbleSubtype::Badboon);
    } else if (id == BubbleId::LanternDrain || id == BubbleId::Death) {
        if (host) host->SetActiveAntiBooster(id);
    }
}

void BubbleBoard::ConfigureSmokeOrCannon(Bubble* b, int id) {
    BoardHost* host = BoardHost::Current();
    if (BubbleKinds::IsSmoke(id)) {
        Transform* cloud = b->ShowingPart ? b->ShowingPart->transform().GetChild(0) : nullptr;
        // Without the cloud child the bubble is not entered in the host's smoke list either.
        if (!cloud) return;
        if (id == BubbleId::SmallSmoke || id == BubbleId::SmallSmokeHidden) cloud->localScale = {0.65f, 0.65f, 0};
        // The hidden kinds only have their cloud switched off; they are still registered below.
        cloud->gameObject()->SetActive(id == BubbleId::Smoke || id == BubbleId::SmallSmoke);
        if (host) host->AddToLstSmokeBubble(b);
        return;
    }
    if (!BubbleKinds::IsCannon(id)) return;
    b->transform()->localRotation = 180;
    auto* gun = b->ShowingPart ? b->ShowingPart->GetComponent<CannonBubbleManager>() : nullptr;
    const auto slot = static_cast<size_t>(id - BubbleId::CannonFirst);
    if (!gun) return;
    gun->_OrgPositionX = b->_positionX;
    gun->_OrgPositionY = b->_positionY;
    // The slot's first two numbers are range and freq, the rest the identifiers to draw from: {5,
    // 3, 0, 1} gives range 5, freq 3 and randomrange {0, 1}. A shorter slot is refused, but the
    // cannon is still registered with the values it already had.
    if (slot < mapData.canon.size() && mapData.canon[slot].size() >= 2) {
        const auto& data = mapData.canon[slot];
        gun->range = data[0];
        gun->freq = data[1];
        gun->randomrange.assign(data.begin() + 2, data.end());
    } else {
        Log::Error("BubbleBoard: cannon " + std::to_string(id) + " has no cannon slot in the level");
    }
    if (host) host->AddToListCannon(gun);
}

void BubbleBoard::SetBubbleLinks(Bubble* bubble) {
    ForEachNeighbour(bubble->_positionX, bubble->_positionY, [&](Bubble* n) { AddLinkedBubbles(bubble, n); });
}

// Links both ways. Only the neighbour's list is checked for a duplicate, so SetBubbleLinks should
// run once per placement, on a bubble whose own links are empty.
void BubbleBoard::AddLinkedBubbles(Bubble* bubble, Bubble* temp) {
    bubble->linkedBubbles.emplace_back(temp);
    for (const auto& r : temp->linkedBubbles)
        if (r.get() == bubble) return;
    temp->linkedBubbles.emplace_back(bubble);
}

// The bubble's _positionX and _positionY must still name the cell it was stored in. Its links are
// left alone; DisconnectBubble deals with those.
void BubbleBoard::RemoveFromBoard(Bubble* b) {
    for (size_t i = 0; i < _bubbleList.size(); ++i)
        if (_bubbleList[i].get() == b) {
            _bubbleList.erase(_bubbleList.begin() + static_cast<long>(i));
            break;
        }
    _bubblesArray.ClearIf(mapData.mapSizeY - b->_positionY, b->_positionX, b);
}

// The result tells whether the bubble is a morph, smoke or cannon piece, not whether something was
// removed: it is true even without a host or when no list held the bubble.
bool BubbleBoard::LeaveHostLists(Bubble* b) {
    BoardHost* host = BoardHost::Current();
    if (b->dataValue == BubbleId::Morph) {
        if (host)
            for (size_t i = 0; i < host->lstQuestion.size(); ++i)
                if (host->lstQuestion[i].get() == b) {
                    host->lstQuestion.erase(host->lstQuestion.begin() + static_cast<long>(i));
                    break;
                }
        return true;
    }
    if (b->IsSmoke()) {
        if (host) host->RemoveToLstSmokeBubble(b);
        return true;
    }
    if (b->IsCannon()) {
        auto* gun = b->ShowingPart ? b->ShowingPart->GetComponent<CannonBubbleManager>() : nullptr;
        if (host && gun) host->RemoveToListCannon(gun);
        return true;
    }
    return false;
}

// Enters an existing bubble into the board's records in place of CreateBubbleAt. The cell is set
// before the links are sought, and the grid grown before the bubble is stored. There is no range
// check here, so the caller must pass a valid, free cell.
void BubbleBoard::AddCannonBubble(Bubble* b, int x, int y) {
    if (!b) return;
    b->transform()->localScale = {Bubble::BUBBLE_SCALE, Bubble::BUBBLE_SCALE, 1};
    b->transform()->SetParent(transform(), true);
    b->_positionX = x;
    b->_positionY = y;
    const int row = mapData.mapSizeY - y;
    EnsureRow(row);
    SetBubbleLinks(b);
    _bubbleList.emplace_back(b);
    _bubblesArray.Set(row, x, b);
    // The bubble is still on its way from the cannon: its cell tells how low the board now
    // reaches, so that shots and the aim guide meet it before the next scroll.
    BoardScroller::NoteLowerBubble(*this, transform()->TransformPoint(CellLocal(x, y)).y, y);
}

// The parts of the board's work live in their own classes.
void BubbleBoard::AddFlyingBubble(Bubble* root, Bubble* metBubble) { BoardAttacher::AddFlyingBubble(*this, root, metBubble); }
void BubbleBoard::AddFlyingBubble(Bubble* root, int x, int y) { BoardAttacher::AddFlyingBubbleAt(*this, root, x, y); }
void BubbleBoard::UpdateFlyingBubble() { BoardAttacher::UpdateFlyingBubble(*this); }
Bubble* BubbleBoard::MeetAnyBubble(Vector3 pos, bool transparentCheck, Bubble* root) {
    return BoardAttacher::MeetAnyBubble(*this, pos, transparentCheck, root);
}
void BubbleBoard::AppendFlyingBubble(Bubble* root, int x, int y, int indY) { BoardAttacher::AppendFlyingBubble(*this, root, x, y, indY); }
void BubbleBoard::CalculateVelocity(Bubble* root, Bubble* b) { BoardAttacher::CalculateVelocity(*this, root, b); }
void BubbleBoard::MoveTouchedBubble(Bubble* root, Bubble* touched) { BoardAttacher::MoveTouchedBubble(*this, root, touched); }
void BubbleBoard::UpdateProcessList() { BoardResolver::UpdateProcessList(*this); }
void BubbleBoard::GetConnectedBubble(Bubble* bubble, BubbleList& container, bool isCheckSecuredBubble, int times,
                                     int condition, int counter) {
    BoardResolver::GetConnectedBubble(*this, bubble, container, isCheckSecuredBubble, times, condition, counter);
}
void BubbleBoard::ClearVisited(bool isReset) { BoardResolver::ClearVisited(*this, isReset); }
void BubbleBoard::GetLockedChainList(Bubble* bubble) { BoardResolver::GetLockedChainList(*this, bubble); }
BubbleList BubbleBoard::GetNormalList() const { return BoardResolver::GetNormalList(*this); }
int BubbleBoard::GetRandomColor() { return BoardResolver::GetRandomColor(*this); }
void BubbleBoard::DropEveryThing() { BoardResolver::DropEveryThing(*this); }
void BubbleBoard::UpdateWinLose() { BoardResolver::UpdateWinLose(*this); }
void BubbleBoard::UpdateProccessListForSpecialBubble(Bubble* root, BubbleList& container, BubbleList& checkList) {
    ElementSweeps::UpdateProccessListForSpecialBubble(*this, root, container, checkList);
}
bool BubbleBoard::CanRemovable(const Bubble* b) const { return b && BubbleKinds::IsRemovable(b->ID); }
void BubbleBoard::ResetGiftBubble(Bubble* root) { BoardReactions::ResetGiftBubble(*this, root); }
void BubbleBoard::GetRandomGiftBubble(Bubble* root, const std::string& giftDB) { BoardReactions::GetRandomGiftBubble(*this, root, giftDB); }
void BubbleBoard::ResetBadBubbles(int typeID, int ID) { BoardReactions::ResetBadBubbles(*this, typeID, ID); }
// Gives the height at which the top row should rest for the bubbles left. With mapSizeY 10 and
// lowest row 3 there are 8 rows: if 8 pitches are less than the band, the top row rests at
// TopLimit; otherwise it goes 9 pitches above BotLimit, which leaves the lowest row two pitches
// above the band's bottom.
float BubbleBoard::RestHeight() const {
    const float pitch = RowPitch();
    const int rows = mapData.mapSizeY - lowestBubbleY + 1;
    const float span = BoardGeometry::TopLimit - BoardGeometry::BotLimit;
    return pitch * static_cast<float>(rows) < span ? BoardGeometry::TopLimit
                                                   : pitch * static_cast<float>(rows + 1) + BoardGeometry::BotLimit;
}
Routine BubbleBoard::UpdateMoving(float d) { return BoardScroller::UpdateMoving(this, d); }
void BubbleBoard::UpdateBoardedBubbles() { BoardScroller::UpdateBoardedBubbles(*this); }
