#pragma once
#include <vector>

#include "board/Bubble.h"
#include "board/BubbleGrid.h"
#include "board/IBubbleBoard.h"
#include "level/MapData.h"
#include "platform/core/Ref.h"

class BoardHost;

/// The puzzle board: builds the level from its MapData, keeps the bubbles in the hexagonal
/// grid, attaches shots, resolves groups and drops, and scrolls. Its frame step runs while the
/// play runs.
class BubbleBoard : public Behaviour<BubbleBoard, IBubbleBoard> {
public:
    bool needUpdateBoard = false;
    bool needUpdateDrop = false;
    /// The template copied for every board bubble.
    ObjectRef BubblePrefab;
    MapData mapData;
    float TopDest = 0;
    int _bubbleEachRow = 12;
    bool didFinishLoading = false;
    int currentLoadState = 0;
    BubbleList _bubbleList;
    float lowestBubblePos = 0;
    int lowestBubbleY = 0;
    BubbleGrid _bubblesArray;
    int lengthY = 0;
    BubbleList _nextProcessList;
    BubbleList _connectedList;
    Ref<Bubble> _lastFlyingBubble;
    BubbleList _CloudBubbles;
    float movingspeed = 0.03f;
    float distance = 0;
    static inline bool needUpdateMoving = false;
    static inline bool isMeetAnyBubble = false;

    /// Sky the intro shows above the top row's resting place, in world units.
    static constexpr float INTRO_HEADROOM = 1.5f;
    /// The camera height the intro pan starts from, for a top row at that height (never below 0,
    /// the camera's rest).
    static float IntroCameraHeight(float topRowY);

    /// The random identifiers; the i-th owns random slot i of the level.
    static const std::vector<int>& RandomRange();

    BubbleBoard() = default;
    BubbleBoard(const BubbleBoard& other);

    void Start() override;
    /// The frame step: resolve the last attachment, scroll when asked, catch flying shots.
    void Update() override;

    // IBubbleBoard
    bool isDoneLoading() override { return didFinishLoading; }
    MapData* GetMapData() override { return &mapData; }
    BubbleList* GetBubbleList() override { return &_bubbleList; }
    void ClearBubbleList() override { _bubbleList.clear(); }
    void InitBubbleBoard() override;
    bool IsMoving() override { return isMoving; }
    void SetNeedUpdateBoard(bool updateBoard) override { needUpdateBoard = updateBoard; }
    void UpdateWinLose() override;
    using IBubbleBoard::AddFlyingBubble;
    void AddFlyingBubble(Bubble* root, Bubble* metBubble) override;
    void AddFlyingBubble(Bubble* root, int x, int y) override;
    int GetRandomColor() override;
    bool IsValidPosition(int x, int y) override;
    void AddCannonBubble(Bubble* b, int x, int y) override;
    void DropEveryThing() override;
    void SetLastFlyingBubble(Bubble* b) override { _lastFlyingBubble = b; }
    Bubble* MeetAnyBubble(Vector3 pos, bool transparentCheck, Bubble* root) override;
    Vector3 IndexToPosition(int x, int y) override;
    void ResetBadBubbles(int typeID, int ID) override;
    void ResetGiftBubble(Bubble* root) override;

    /// Builds the level the play is on (GlobalData's current level).
    void InitBubbleBoard(const MapData& level);
    void UpdateLoadingMap();
    Bubble* CreateBubbleAt(int x, int y, int id, int special, int subID, int dataValue);
    void SetBubbleLinks(Bubble* bubble);
    void AddLinkedBubbles(Bubble* bubble, Bubble* temp);
    bool isRandomID(int value) const;
    int GetRandomNormalBubble(int value) const;

    // Attaching
    void UpdateFlyingBubble();
    void AppendFlyingBubble(Bubble* root, int x, int y, int indY);
    void CalculateVelocity(Bubble* root, Bubble* b);
    void MoveTouchedBubble(Bubble* root, Bubble* touchedBubble);

    // Resolution
    void UpdateProcessList();
    void GetConnectedBubble(Bubble* bubble, BubbleList& container, bool isCheckSecuredBubble, int times,
                            int condition, int counter);
    void ClearVisited(bool isReset);
    void GetLockedChainList(Bubble* bubble);
    BubbleList GetNormalList() const;

    /// Starts the sweeps of an elemental shot or element bubble.
    void UpdateProccessListForSpecialBubble(Bubble* root, BubbleList& container, BubbleList& checkList);
    bool CanRemovable(const Bubble* b) const;
    void GetRandomGiftBubble(Bubble* root, const std::string& giftDB);

    // Scrolling
    /// The height the board's origin settles at after a shot: the top row at the top limit while
    /// the rows fit the band, else raised so the lowest row keeps its place above the band.
    virtual float RestHeight() const;
    Routine UpdateMoving(float d);
    void UpdateBoardedBubbles();

    /// Grid helpers shared by the board's parts.
    bool IsShiftedRow(int y) const;
    /// Local position of a cell on the board (depth 0).
    Vector3 CellLocal(int x, int y) const;
    /// The cell under a local position on the board.
    void LocalToCell(Vector3 local, int& x, int& y) const;
    /// The neighbour cell in one of the six directions (0 left, 1 upper-left, 2 upper-right,
    /// 3 right, 4 lower-right, 5 lower-left); false when it is outside the grid.
    bool NeighbourCell(int x, int y, int direction, int& nx, int& ny) const;
    Bubble* BubbleAtCell(int x, int y) const;
    /// Calls f(bubble) for each occupied neighbour cell, in direction order.
    template <class F>
    void ForEachNeighbour(int x, int y, F f) const {
        for (int dir = 0; dir < 6; ++dir) {
            int nx = 0, ny = 0;
            if (!NeighbourCell(x, y, dir, nx, ny)) continue;
            if (Bubble* n = BubbleAtCell(nx, ny)) f(n);
        }
    }
    /// Takes the bubble out of the list and its cell.
    void RemoveFromBoard(Bubble* b);
    /// Leaves the controller's question, smoke or cannon list; false when it was none of them.
    bool LeaveHostLists(Bubble* b);
    /// Grows the grid by two rows while the array row is beyond it.
    void EnsureRow(int indY);
    float RowPitch() const;
    float movingDelayValue() const { return movingDelay; }
    float dropTime() const { return drop_time; }

private:
    float reduceY = BoardGeometry::kRowPitchCorrection;
    float movingDelay = 0;
    /// The bubbles whose sweeps the landing being attached has run (the shot's, and those its
    /// sweeps and neighbours set off).
    BubbleList m_setOff;
    bool needMovingBack = false;
    int oldId = -1;
    int count = 0;
    float drop_time = 0;
    bool needDelay = true;
    bool isMoving = false;
    bool isMovingBack = false;

    friend class BoardResolver;
    friend class BoardAttacher;
    friend class BoardScroller;
    friend class BoardReactions;
    friend class ElementSweeps;
    void ConfigureCreated(Bubble* bubble, int id, int subID);
    void ConfigureSmokeOrCannon(Bubble* bubble, int id);
};
