#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Animator;
class IBubbleBoard;

/// A cannon bubble's gun: every freq-th count it fires a bubble of one of its colours into the
/// nearest free cell around itself.
class CannonBubbleManager : public Behaviour<CannonBubbleManager> {
public:
    Ref<Animator> anim;
    int _OrgPositionX = 0;
    int _OrgPositionY = 0;
    /// Stored from the level's cannon slot; not used.
    int range = 0;
    int freq = 1;
    std::vector<int> randomrange;

    /// One count; fires when due.
    void Randomchance();
    /// Finds the nearest free cell and fires into it; false when none is in reach.
    bool SetBubbleLinks();
    /// Creates the fired bubble, hands it to the board and sends it to the cell.
    void CreateBubbleCannonShot(int id, int x, int y);

    /// Counts made since the last shot.
    int counted() const { return count; }

private:
    int count = 0;

    IBubbleBoard* Board() const;
};
