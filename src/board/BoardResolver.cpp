/*
 * Works out what leaves the board after a shot has attached. UpdateProcessList drives one pass:
 * the shot's group joins whatever already waits in _nextProcessList, PopProcessList moves that
 * list to the host's kill list, and DropUnheld then removes what the top row or a cloud no longer
 * holds. Both the colour search and the support search use GetConnectedBubble, which works through
 * the isVisited and isAddedToContainer flags on the bubbles, so ClearVisited has to run before a
 * fresh search. The supply colour draw and the win test stand apart from that pass.
 */
#include "board/BoardResolver.h"

#include <algorithm>
#include <cstdlib>

#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "board/BubbleBoard.h"
#include "level/BubbleIds.h"
#include "board/BubbleKinds.h"
#include "platform/core/Random.h"

namespace {
bool Contains(const BubbleList& list, const Bubble* b) {
    return std::any_of(list.begin(), list.end(), [b](const Ref<Bubble>& r) { return r.get() == b; });
}

void Remove(BubbleList& list, const Bubble* b) {
    list.erase(std::remove_if(list.begin(), list.end(), [b](const Ref<Bubble>& r) { return r.get() == b; }), list.end());
}
}  // namespace

// Condition 1 follows every link, for the support search; condition 0 follows colour; other values
// join nothing. The comparison uses item.ID, and a joined lock still has its lock identifier
// there, so a group takes the lock in but does not spread through it to bubbles of the held
// colour.
bool BoardResolver::Joins(const Bubble& item, const Bubble& n, int condition) {
    if (condition == 1) return true;
    if (condition != 0) return false;
    // Chains never join a group; a lock joins through the colour it holds.
    if (BubbleKinds::IsLock(n.ID)) return n.dataValue == item.ID;
    return n.ID == item.ID && n.effectID == ElementCode::None;
}

// Breadth-first walk over linkedBubbles that appends to the container without emptying it. The
// flags outlive the call, so several calls after one ClearVisited share their result: a bubble
// reached by an earlier call is not added again.
void BoardResolver::GetConnectedBubble(BubbleBoard& /*board*/, Bubble* bubble, BubbleList& container,
                                       bool isCheckSecuredBubble, int /*times*/, int condition, int /*counter*/) {
    if (!bubble) return;
    // The delays are measured from the bubble's rootDelay where it has one, else from the start
    // bubble itself.
    Bubble* base = bubble->rootDelay ? bubble->rootDelay.get() : bubble;
    std::vector<Bubble*> queue = {bubble};
    bubble->isVisited = true;
    for (size_t i = 0; i < queue.size(); ++i) {
        Bubble* item = queue[i];
        item->isVisited = true;
        if (!item->isAddedToContainer) {
            if (!isCheckSecuredBubble) {
                // The delay grows with grid distance, so the pop spreads outwards: with the base
                // at (2, 5), a bubble at (4, 4) gets 2 + 1 = 3. The support search skips this,
                // since it must not disturb the delays of bubbles that stay.
                item->dieDelayCount = std::abs(item->_positionX - base->_positionX) +
                                      std::abs(item->_positionY - base->_positionY);
                item->rootDelay = base;
            }
            container.emplace_back(item);
            item->isAddedToContainer = true;
        }
        for (const Ref<Bubble>& ref : item->linkedBubbles) {
            Bubble* n = ref.get();
            if (!n || n->isVisited || !Joins(*item, *n, condition)) continue;
            // Marked when queued rather than when handled, so a bubble linked to two queued ones
            // enters the queue once.
            n->isVisited = true;
            queue.push_back(n);
        }
    }
}

// Without isReset the bubbles can be walked again, but those already collected stay out of a
// container.
void BoardResolver::ClearVisited(BubbleBoard& board, bool isReset) {
    for (const Ref<Bubble>& ref : board._bubbleList) {
        Bubble* b = ref.get();
        if (!b) continue;
        b->isVisited = false;
        if (isReset) b->isAddedToContainer = false;
    }
}

// Fills ChainList from lock->Lock, which IsLock must have set beforehand. Both sides advance one
// cell per round, so the list runs from the pieces nearest the lock outwards, the order in which
// UnLockChildren opens them.
void BoardResolver::GetLockedChainList(BubbleBoard& board, Bubble* lock) {
    struct Side {
        int direction;
        int endPiece;
        int midPiece;
    };
    Side sides[2];
    using namespace BubbleId;
    switch (lock->Lock) {
    case LockValue::Row:
        sides[0] = {0, ChainEndRow, ChainRow};
        sides[1] = {3, ChainEnd2Row, ChainRow};
        break;
    case LockValue::Up60:
        sides[0] = {2, ChainEnd2Up60, ChainUp60};
        sides[1] = {5, ChainEndUp60, ChainUp60};
        break;
    case LockValue::Down60:
        sides[0] = {1, ChainEndDown60, ChainDown60};
        sides[1] = {4, ChainEnd2Down60, ChainDown60};
        break;
    default: return;
    }
    lock->ChainList.clear();
    int x[2] = {lock->_positionX, lock->_positionX};
    int y[2] = {lock->_positionY, lock->_positionY};
    bool open[2] = {true, true};
    while (open[0] || open[1]) {
        for (int s = 0; s < 2; ++s) {
            if (!open[s]) continue;
            int nx = 0, ny = 0;
            // For directions 4 and 5, a cell with ny below 1 ends the side as a missing neighbour
            // does.
            const bool downwards = sides[s].direction >= 4;
            Bubble* piece = board.NeighbourCell(x[s], y[s], sides[s].direction, nx, ny) && !(downwards && ny < 1)
                                ? board.BubbleAtCell(nx, ny)
                                : nullptr;
            // A gap, or a piece of another line, closes this side only; the other side goes on.
            if (!piece || (piece->ID != sides[s].endPiece && piece->ID != sides[s].midPiece)) {
                open[s] = false;
                continue;
            }
            lock->ChainList.emplace_back(piece);
            x[s] = nx;
            y[s] = ny;
        }
    }
}

BubbleList BoardResolver::GetNormalList(const BubbleBoard& board) {
    BubbleList normals;
    for (const Ref<Bubble>& ref : board._bubbleList)
        if (ref && ref->IsNormalID()) normals.push_back(ref);
    return normals;
}

int BoardResolver::GetRandomColor(BubbleBoard& board) {
    const BubbleList normals = GetNormalList(board);
    // With no normal bubble left there is nothing to draw from, and the repeat record stays as it
    // was.
    if (normals.empty()) return BubbleId::Blue;
    // For a single bubble the upper bound is held at 1, so index 0 is still drawn.
    const int size = static_cast<int>(normals.size());
    // The draw leaves out the last bubble of the list while there are two or more.
    auto draw = [&]() { return normals[static_cast<size_t>(Random::Range(0, std::max(size - 1, 1)))]->ID; };
    int id = draw();
    // Limits runs of one colour. A new colour sets count to 0 and each repeat adds 1, so after
    // three equal results count is 2 and the next repeat is redrawn. At most nine redraws are
    // made, so a board with a single colour still gets an answer.
    for (int draws = 1; board.count > 1 && id == board.oldId && draws < 10; ++draws) id = draw();
    if (id == board.oldId) {
        ++board.count;
    } else {
        board.oldId = id;
        board.count = 0;
    }
    return id;
}

void BoardResolver::DropEveryThing(BubbleBoard& board) {
    BoardHost* host = BoardHost::Current();
    // Gathered before anything is removed, so that the removals do not change the list under the
    // iterator. Bubbles already marked are left to the pass that marked them.
    BubbleList leaving;
    for (auto it = board._bubbleList.rbegin(); it != board._bubbleList.rend(); ++it)
        if (*it && !(*it)->markedToKill) leaving.push_back(*it);
    for (const Ref<Bubble>& ref : leaving) {
        Bubble* b = ref.get();
        board.RemoveFromBoard(b);
        b->DisconnectBubble(false);
        if (host) host->AddBubbleToDropList(b);
    }
}

void BoardResolver::UpdateWinLose(BubbleBoard& /*board*/) {
    BoardHost* host = BoardHost::Current();
    if (!host) return;
    // Victory is tested first, so meeting the target with no chance left still wins.
    if (host->RescuedKits() == host->TargetKits())
        host->AnnounceVictory();
    else if (!host->HasAnyChance())
        host->AnnounceDefeated();
}

void BoardResolver::ResolvePlainShot(BubbleBoard& board, Bubble* shot) {
    board._connectedList.clear();
    shot->dieDelayCount = 0;
    // As its own root, the shot is the centre from which the pop delays spread.
    shot->rootDelay = shot;
    ClearVisited(board, true);
    GetConnectedBubble(board, shot, board._connectedList, false, 0, 0, 0);
    // The count includes the shot, so two matching bubbles on the board are enough.
    if (board._connectedList.size() >= 3) {
        float kitBonus = 0;
        for (const Ref<Bubble>& m : board._connectedList) {
            if (!m || Contains(board._nextProcessList, m.get())) continue;
            board._nextProcessList.push_back(m);
            if (m->subID == BubbleSubtype::Kit) kitBonus += 0.6f;
        }
        // The wait covers the whole queue, including bubbles put there before this shot. Five
        // queued bubbles, one of the new ones with a kit, give 0.6 + 0.02 * 5 = 0.7. It is added
        // to movingDelay but replaces DROP_DELAY_TIME.
        const float wait = kitBonus + 0.02f * static_cast<float>(board._nextProcessList.size());
        board.movingDelay += wait;
        BoardHost::DROP_DELAY_TIME = wait;
        if (BoardHost* host = BoardHost::Current())
            if (Bubble* first = board._connectedList.front().get()) host->UpdateBottleStatus(first->ID, false);
    }
    board._connectedList.clear();
    // Cleared so that the next pass does not resolve the same shot again.
    board._lastFlyingBubble = nullptr;
}

// Tries the colour group of each neighbour separately. The shot is queued at the end whether or
// not a group was found, unlike a plain shot, which stays when it matches too few.
void BoardResolver::ResolveRainbowShot(BubbleBoard& board, Bubble* shot) {
    const BubbleList neighbours = shot->linkedBubbles;
    for (const Ref<Bubble>& ref : neighbours) {
        Bubble* n = ref.get();
        // Purple and pink are not taken by a rainbow.
        if (!n || Contains(board._nextProcessList, n)) continue;
        if (n->ID < BubbleId::Blue || n->ID > BubbleId::DrawnPurple) continue;
        board._connectedList.clear();
        n->dieDelayCount = 0;
        // The flags are reset for each neighbour, because two neighbours may belong to the same
        // group or to different ones; Contains keeps a shared group from being queued twice.
        ClearVisited(board, true);
        GetConnectedBubble(board, n, board._connectedList, false, 0, 0, 0);
        // Two are enough here: the rainbow's own effect keeps it out of the colour group, and it
        // stands in for the third bubble.
        if (board._connectedList.size() < 2) continue;
        for (const Ref<Bubble>& m : board._connectedList)
            if (m && !Contains(board._nextProcessList, m.get())) board._nextProcessList.push_back(m);
    }
    board._connectedList.clear();
    shot->dieDelayCount = 0;
    shot->rootDelay = shot;
    board._nextProcessList.emplace_back(shot);
    board.needUpdateBoard = true;
    board._lastFlyingBubble = nullptr;
}

void BoardResolver::PopProcessList(BubbleBoard& board) {
    BoardHost* host = BoardHost::Current();
    bool lanternFillSeen = false;
    const BubbleList popping = board._nextProcessList;
    for (const Ref<Bubble>& ref : popping) {
        Bubble* b = ref.get();
        if (!b) continue;
        // IsLock also writes the Lock value that GetLockedChainList switches on, so the test has
        // to come first.
        if (b->IsLock()) GetLockedChainList(board, b);
        b->markedToKill = true;
        board.RemoveFromBoard(b);
        // The carried rewards and penalties are counted only when LeaveHostLists returns false.
        if (!board.LeaveHostLists(b)) {
            if (b->subID == BubbleSubtype::Badboon) {
                if (host) ++host->ReduedShootBubble;
            } else if (b->subID == BubbleSubtype::Plus) {
                if (host) ++host->AddedShootBubble;
            } else if (b->subID == BubbleSubtype::Kit) {
                if (host) host->AddRecuedPandaBubble();
            } else if (b->subID == BubbleSubtype::LanternFill && !lanternFillSeen) {
                // Several lantern fills popped together lengthen the wait by 1 once, not once
                // each.
                lanternFillSeen = true;
                board.movingDelay += 1;
            } else if (b->ID == BubbleId::Cloud) {
                Remove(board._CloudBubbles, b);
            }
        }
        // Passing true lets the pop thaw frozen neighbours and open gifts beside it.
        b->DisconnectBubble(true);
        if (host) host->AddBubbleToKillList(b);
    }
}

// Relies on the flags left by the top row search in DropUnheld. A cloud that search reached adds
// nothing here. For any other cloud the whole connected group is walked and so marked visited: if
// it holds other bubbles they count as held by the cloud, and if it is clouds alone they are
// returned for removal.
BubbleList BoardResolver::FloatingClouds(BubbleBoard& board) {
    BubbleList floating;
    const BubbleList clouds = board._CloudBubbles;
    for (const Ref<Bubble>& cloud : clouds) {
        if (!cloud) continue;
        BubbleList reached;
        GetConnectedBubble(board, cloud.get(), reached, true, 0, 1, 0);
        const bool onlyClouds =
            std::all_of(reached.begin(), reached.end(),
                        [](const Ref<Bubble>& r) { return r && r->ID == BubbleId::Cloud; });
        if (onlyClouds) floating.insert(floating.end(), reached.begin(), reached.end());
    }
    return floating;
}

void BoardResolver::DropUnheld(BubbleBoard& board) {
    BoardHost* host = BoardHost::Current();
    ClearVisited(board, true);
    // Only the visited marks matter; the container is needed by the search but not read
    // afterwards.
    BubbleList held;
    for (int column = 0; column < board._bubblesArray.columns(); ++column)
        if (Bubble* anchor = board._bubblesArray.At(0, column)) GetConnectedBubble(board, anchor, held, true, 0, 1, 0);
    const BubbleList floating = FloatingClouds(board);
    BubbleList falling;
    // What neither the top row search nor the cloud search visited has no support. Lone clouds are
    // visited by now, so they do not fall but are handled in the loop below.
    for (auto it = board._bubbleList.rbegin(); it != board._bubbleList.rend(); ++it)
        if (*it && !(*it)->isVisited) falling.push_back(*it);
    if (!falling.empty()) {
        // The scroller may add this to its wait; ten falling bubbles give 0.4.
        board.drop_time = 0.04f * static_cast<float>(falling.size());
        if (host) host->GiveComboReward(true, static_cast<int>(falling.size()));
        for (const Ref<Bubble>& ref : falling) {
            Bubble* b = ref.get();
            b->markedToKill = true;
            board.RemoveFromBoard(b);
            board.LeaveHostLists(b);
            b->DisconnectBubble(false);
            if (b->subID == BubbleSubtype::Kit && host) host->AddRecuedPandaBubble();
            if (host) host->AddBubbleToDropList(b);
        }
        // Counts shots that made something fall, not the bubbles, and comes after the reward for
        // this drop.
        if (host) ++host->shootDropedCount;
    }
    for (const Ref<Bubble>& ref : floating) {
        Bubble* b = ref.get();
        if (!b) continue;
        // Sets the clouds' delay ten steps further back than the value they already had.
        b->dieDelayCount += 10;
        if (host) host->AddBubbleToKillList(b);
        board.RemoveFromBoard(b);
        Remove(board._CloudBubbles, b);
    }
}

void BoardResolver::UpdateProcessList(BubbleBoard& board) {
    BoardHost* host = BoardHost::Current();
    if (Bubble* last = board._lastFlyingBubble.get()) {
        // A shot of any other kind adds no group here; only what is already queued is popped.
        if (last->IsNormalID() && last->effectID == ElementCode::None)
            ResolvePlainShot(board, last);
        else if (last->effectID == ElementCode::RainbowBooster)
            ResolveRainbowShot(board, last);
    }
    PopProcessList(board);
    if (host) {
        // Tested after the pops have been handed over but before the drop, so a shot that leaves
        // the kill list empty ends both streaks.
        if (host->KillList.empty()) {
            host->shootScoredCount = 0;
            host->shootDropedCount = 0;
        } else {
            ++host->shootScoredCount;
        }
    }
    // Popped bubbles may have supported others, so a drop check follows. This has to be read
    // before the list is cleared.
    if (!board._nextProcessList.empty()) board.needUpdateDrop = true;
    board._nextProcessList.clear();
    if (board.needUpdateDrop) {
        board.needUpdateDrop = false;
        DropUnheld(board);
    }
    BubbleBoard::needUpdateMoving = true;
    if (host) {
        host->needUpdateBullet = true;
        host->NeedUpdateQuestionBubble = true;
        host->NeedExecutingBubbleList = true;
    }
}
