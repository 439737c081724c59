/*
 * Fires a new bubble from a cannon into a free cell of the board. Randomchance counts calls and,
 * on reaching freq, starts a search that spreads outward from the cannon's own cell. The first
 * valid cell gets a bubble whose identifier is picked from randomrange. The shot is added to the
 * board before it starts its flight to the cell.
 */
#include "board/CannonBubbleManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "board/BubbleBoard.h"
#include "board/SoundCues.h"
#include "level/BubbleIds.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"

IBubbleBoard* CannonBubbleManager::Board() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* board = t->gameObject()->GetComponent<IBubbleBoard>()) return board;
    return nullptr;
}

void CannonBubbleManager::Randomchance() {
    ++count;
    // The count restarts even when no cell was found, so the next try comes only after another
    // full round of calls.
    if (count >= freq) {
        SetBubbleLinks();
        count = 0;
    }
}

bool CannonBubbleManager::SetBubbleLinks() {
    IBubbleBoard* board = Board();
    auto* grid = dynamic_cast<BubbleBoard*>(board);
    if (!board || !grid || randomrange.empty()) return false;
    // Only cells of the grid are searched, so a full board ends the search.
    auto inside = [grid](int x, int y) {
        // Array rows count down from the top while y counts up: with mapSizeY 10, y 10 is row 0
        // and y 7 is row 3.
        const int row = grid->mapData.mapSizeY - y;
        return x >= 0 && x < grid->_bubbleEachRow && row >= 0 && row < grid->lengthY;
    };
    // Serves as both the queue and the visited set. It grows during the loop, so cells are read by
    // index and copied out, as a reference could dangle after push_back.
    std::vector<std::pair<int, int>> seen = {{_OrgPositionX, _OrgPositionY}};
    for (size_t i = 0; i < seen.size(); ++i) {
        const auto [x, y] = seen[i];
        // Odd rows are shifted right: (4, 3) has (4, 4) and (5, 4) above it, while (4, 2) has (3,
        // 3) and (4, 3).
        const int odd = (y % 2 != 0) ? 1 : 0;
        const std::pair<int, int> around[] = {{x - 1, y},           {x - 1 + odd, y + 1}, {x + odd, y + 1},
                                              {x + 1, y},           {x + odd, y - 1},     {x - 1 + odd, y - 1}};
        for (const auto& cell : around) {
            if (!inside(cell.first, cell.second) || std::find(seen.begin(), seen.end(), cell) != seen.end()) continue;
            seen.push_back(cell);
            if (board->IsValidPosition(cell.first, cell.second)) {
                const int pick = Random::Range(0, static_cast<int>(randomrange.size()));
                CreateBubbleCannonShot(randomrange[static_cast<size_t>(pick)], cell.first, cell.second);
                return true;
            }
        }
    }
    return false;
}

void CannonBubbleManager::CreateBubbleCannonShot(int id, int x, int y) {
    BoardHost* host = BoardHost::Current();
    IBubbleBoard* board = Board();
    GameObject* templ = host ? host->BubbleTemplate() : nullptr;
    if (!board || !templ) {
        Log::Error("CannonBubbleManager: no board or no bubble template to fire");
        return;
    }
    GameObject* obj = GameObject::Instantiate(templ, transform()->position());
    Bubble* shot = obj->GetComponent<Bubble>();
    if (!shot) {
        Log::Error("CannonBubbleManager: the bubble template has no Bubble");
        GameObject::Destroy(obj);
        return;
    }
    shot->SetBubbleColor(id, 0, false, BubbleSubtype::None, -1);
    board->AddCannonBubble(shot, x, y);
    Vector3 target = board->IndexToPosition(x, y);
    const Vector3 d = target - obj->transform().localPosition;
    // Turns the cannon, this object's parent, along the flight: a target equally far right and up
    // gives 45 degrees.
    if (Transform* cannon = transform()->parent())
        cannon->localRotation = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    if (Animator* a = anim.get()) {
        a->SetEnabled(true);
        a->Play("CannonShot");
    }
    SoundCues::Play(SoundCue::Explosion);
    target.z = -1;
    shot->moveToLocal(target, 0.2f);
}
