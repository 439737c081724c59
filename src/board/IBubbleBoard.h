#pragma once
#include "level/BubbleIds.h"
#include "board/BubbleList.h"
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

class Bubble;
class MapData;

/// The board's interface as the play sees it. The base versions answer "nothing there".
class IBubbleBoard : public Component {
public:
    virtual bool isDoneLoading() { return false; }
    virtual MapData* GetMapData() { return nullptr; }
    virtual BubbleList* GetBubbleList() { return nullptr; }
    virtual void ClearBubbleList() {}
    virtual void InitBubbleBoard() {}
    virtual bool IsMoving() { return false; }
    virtual void SetNeedUpdateBoard(bool /*updateBoard*/) {}
    virtual void increaseBubbleType() {}
    virtual void UpdateWinLose() {}
    virtual void AddFlyingBubble(Bubble* /*b*/) {}
    virtual void AddFlyingBubble(Bubble* /*b*/, Bubble* /*metBubble*/) {}
    virtual void AddFlyingBubble(Bubble* /*b*/, int /*x*/, int /*y*/) {}
    virtual int GetRandomColor() { return BubbleId::Blue; }
    virtual bool IsValidPosition(int /*x*/, int /*y*/) { return false; }
    virtual void AddCannonBubble(Bubble* /*b*/, int /*x*/, int /*y*/) {}
    virtual void DropEveryThing() {}
    /// Records the shot that left the play last, for the next resolution.
    virtual void SetLastFlyingBubble(Bubble* /*b*/) {}
    virtual Bubble* MeetAnyBubble(Vector3 /*pos*/, bool /*transparentCheck*/, Bubble* /*root*/) { return nullptr; }
    virtual Vector3 IndexToPosition(int /*x*/, int /*y*/) { return {}; }
    virtual void ResetBadBubbles(int /*typeID*/, int /*ID*/) {}
    virtual void ResetGiftBubble(Bubble* /*root*/) {}
};
