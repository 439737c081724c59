/*
 * Keeps one constant table that ties together the different numbers of each lantern, and finds a
 * row by whichever number the caller holds. The pointers handed out lead into that table, so they
 * stay valid for the whole run and must not be deleted.
 */
#include "gameplay/LanternKinds.h"

#include "level/BubbleIds.h"

namespace {

using namespace ElementCode;

// The rows follow the tap types 1 to 4, but the store items run 9, 8, 11, 10, so lookups search
// instead of indexing.
constexpr LanternKind kLanterns[LanternKinds::kCount] = {
    {1, BubbleId::Red, BubbleId::Fire, FireBit, LanternKinds::LANDTERNFILL_RED, "Red", &GameManager::bombFill},
    {2, BubbleId::Blue, BubbleId::Water, WaterBit, LanternKinds::LANDTERNFILL_BLUE, "Blue", &GameManager::horzFill},
    {3, BubbleId::Green, BubbleId::Vine, VineBit, LanternKinds::LANDTERNFILL_GREEN, "Green", &GameManager::snakeFill},
    {4, BubbleId::Yellow, BubbleId::Sun, SunBit, LanternKinds::LANDTERNFILL_YELLOW, "Yellow", &GameManager::fireFill},
};

}  // namespace

float LanternKind::LevelFill() const {
    const GameManager* gm = GameManager::currentInstance;
    // The row holds a pointer to a member, so the amount is read from the current manager at each
    // call.
    return gm ? gm->*fill : 0;
}

const LanternKind (&LanternKinds::All())[kCount] { return kLanterns; }

// The member pointer picks the column to compare, which lets the three public lookups share one
// loop.
const LanternKind* LanternKinds::Find(int LanternKind::*number, int value) {
    for (const LanternKind& k : kLanterns)
        if (k.*number == value) return &k;
    return nullptr;
}

const LanternKind* LanternKinds::ByType(int type) { return Find(&LanternKind::type, type); }

const LanternKind* LanternKinds::ByColour(int colourId) { return Find(&LanternKind::colourId, colourId); }

const LanternKind* LanternKinds::ByStoreItem(int item) { return Find(&LanternKind::storeItem, item); }
