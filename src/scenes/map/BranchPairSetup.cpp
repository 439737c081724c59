/*
 * Finds level buttons by number on a map taller than its blocks, and re-lays the blocks when the
 * camera's segment leaves the middle of the laid window. SetLastPos has to run before the first
 * lay-out, because it walks the whole map through the shared blocks and leaves them at segments 37
 * to 42. _StartSetupMap then chooses the window and _StartLoad fills it segment by segment.
 * Results go into the statics of LevelSelectController, whose Update does nothing until
 * FinishedSetup is true.
 */
#include "scenes/map/BranchPairSetup.h"

#include <algorithm>

#include "gameplay/LevelProgress.h"
#include "gameplay/ProgressStore.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/map/LevelSelectController.h"

namespace {
constexpr float kCloudInTime = 0.45f;
constexpr float kSettleTime = 0.2f;
constexpr float kCloudOutWait = 0.4f;
}  // namespace

void BranchPairSetup::ResetAllValue() {
    LevelSelectController::FinishedSetup = false;
    LevelSelectController::ForgetCountedStars();
    LevelSelectController::needUpdateStarCounterDisplay = true;
}

// Segments six apart share a block: 1, 7 and 13 all give MapList[0]. An index outside 0 to 42
// gives null.
GameObject* BranchPairSetup::SegmentObject(int segment) const {
    if (segment < 0 || segment > MAXFULLMAP) return nullptr;
    return segment == 0 ? FirstMap.get() : MapList[BlockOf(segment)].get();
}

void BranchPairSetup::PlaceSegment(int segment) {
    if (segment <= 0) return;  // FirstMap never moves
    if (GameObject* block = SegmentObject(segment))
        RectTransform::Of(block)->SetAnchoredPosition({0, kSegmentHeight * static_cast<float>(segment)});
}

SelectLevel* BranchPairSetup::GetButtonObject(int id, bool checkPos) {
    if (id < 1 || id > MAXLEVEL) return nullptr;
    const int segment = SegmentOf(id);
    GameObject* block = SegmentObject(segment);
    if (!block) return nullptr;
    if (checkPos) PlaceSegment(segment);
    // Level 50 is in segment 49 / 7 = 7, so block 0, and is child 49 % 7 = 0: the same object that
    // stands for level 8 in segment 1. A button found here is therefore good only until its block
    // serves another segment.
    Transform* child = block->transform().GetChild((id - 1) % kButtonsPerSegment);
    SelectLevel* button = child ? child->gameObject()->GetComponent<SelectLevel>() : nullptr;
    if (button) button->ID = id;
    return button;
}

void BranchPairSetup::SetLastPos() {
    using C = LevelSelectController;
    ProgressStore& store = ProgressStore::Shared();
    highestLevel = 1;
    for (int n = 1; n <= MAXLEVEL; ++n) {
        SelectLevel* button = GetButtonObject(n, true);
        if (!button) continue;
        // The position has to be read right after the move, since a later segment in this loop
        // takes the same block to another height.
        const Vector3 at = button->transform()->position();
        if (n == C::LastVisit) {
            if (button->icon) button->icon->SetSpriteName(CurrentIcon[1]);
            C::LastVisitLoc = at;
        }
        if (C::NewUnlockedLevel != -1 && n == C::NewUnlockedLevel - 1) C::LastButtonPos = at;
        if (C::NewUnlockedLevel != -1 && n == C::NewUnlockedLevel) {
            C::newButtonPos = at;
            C::newButtonID = n;
        }
        if (!SelectLevel::IsUnlocked(n)) continue;
        // Levels are visited upward, so the last unlocked one found is the highest.
        highestLevel = n;
        C::HighestButton = button;
        C::CountLevelStars(n, std::clamp(store.GetInt(LevelProgress::StarKey(n), 0), 0, 3));
    }
    if (GameObject* cloud = CloudTop.get()) RectTransform::Of(cloud)->SetAnchoredPosition({0, kCloudTopHeight});
    // _StartLoad never lays segment 0, so FirstMap's buttons get their level here.
    for (int n = 1; n <= kButtonsPerSegment; ++n) {
        if (SelectLevel* button = GetButtonObject(n, false)) {
            button->SetLevel(n);
            button->gameObject()->SetActive(true);
        }
    }
}

void BranchPairSetup::_StartSetupMap(int curMap, bool needCheckFadein) {
    // With segments 7 to 12 laid, 9 and 10 change nothing; reaching 11 lays 8 to 13, and reaching
    // 8 lays 5 to 10.
    if (minMap + 1 < curMap && curMap < maxMap - 1 && !needCheckFadein) return;
    const int top = curMap + 2;
    const int oldMax = maxMap;
    maxMap = top;
    minMap = curMap - 3;
    // At an end the window is pinned to 1 to 6 or 37 to 42. needReload stays false after that
    // lay-out, so scrolling about there does not lay the same blocks again.
    if ((curMap - 3 <= 1 || top >= MAXFULLMAP) && !needReload) return;
    needReload = true;
    if (curMap - 3 <= 1) {
        minMap = 1, maxMap = kBlockCount;
        needReload = false;
    } else if (top > MAXFULLMAP - 1) {
        minMap = MAXFULLMAP - kBlockCount + 1, maxMap = MAXFULLMAP;
        needReload = false;
    }
    StartRoutine(_StartLoad(needCheckFadein, top >= oldMax), "_StartLoad");
}

void BranchPairSetup::LaySegment(int segment) {
    PlaceSegment(segment);
    GameObject* block = SegmentObject(segment);
    if (!block) return;
    for (int i = 0; i < kButtonsPerSegment && i < block->transform().childCount(); ++i) {
        GameObject* obj = block->transform().GetChild(i)->gameObject();
        auto* button = obj->GetComponent<SelectLevel>();
        const int level = segment * kButtonsPerSegment + 1 + i;
        // Segment 42 starts at level 42 * 7 + 1 = 295, so its seventh child would be 301 and is
        // hidden. SetActive(true) below brings that child back when the block serves another
        // segment.
        if (!button || level > MAXLEVEL) {
            obj->SetActive(false);
            continue;
        }
        button->SetLevel(level);
        obj->SetActive(true);
        if (button->icon && SelectLevel::IsUnlocked(level))
            button->icon->SetSpriteName(CurrentIcon[level == LevelSelectController::CurrentID ? 0 : 1]);
    }
}

void BranchPairSetup::PlayCloud(GameObject* cover, const char* state) {
    if (!cover) return;
    if (auto* animator = cover->GetComponent<Animator>()) animator->Play(state);
}

Routine BranchPairSetup::_StartLoad(bool needCheckFadein, bool isUp) {
    LevelSelectController::FinishedSetup = false;
    GameObject* cover = CloudWaitLoading.get();
    if (!needCheckFadein && cover) {
        cover->SetActive(true);
        PlayCloud(cover, isUp ? "CloudTopIn" : "CloudBotIn");
        co_await Wait(kCloudInTime);
    }
    // The blocks jump to new heights here, after the cover has had its 0.45 s to close over them.
    for (int k = std::max(minMap, 1); k <= std::min(maxMap, MAXFULLMAP); ++k) LaySegment(k);
    co_await Wait(kSettleTime);
    // The controller's Update works again from here, while the cover is still closed for another
    // 0.4 s.
    LevelSelectController::FinishedSetup = true;
    if (needCheckFadein) {
        LevelSelectController::needPlayFadeIn = true;
        co_return;
    }
    co_await Wait(kCloudOutWait);
    PlayCloud(cover, isUp ? "CloudTopOut" : "CloudBotOut");
    co_await Wait(kCloudOutWait);
    if (cover) cover->SetActive(false);
}
