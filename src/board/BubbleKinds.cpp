/*
 * Sorts bubble identifiers into kinds with plain switches and ranges. ChainLock and LockLock also
 * give the direction a piece lies along, and the header's IsChain and IsLock are derived from
 * them, so a new piece has to be added there to be recognised.
 */
#include "board/BubbleKinds.h"

using namespace BubbleId;

bool BubbleKinds::IsBumper(int id) {
    switch (id) {
    case BumperRow: case BumperDown60: case BumperUp60:
    case Bumper2Row: case Bumper2Down60: case Bumper2Up60:
    case Bumper3Row: case Bumper3Down60: case Bumper3Up60: return true;
    default: return false;
    }
}

int BubbleKinds::ChainLock(int id) {
    switch (id) {
    case ChainRow: case ChainEndRow: case ChainEnd2Row: return LockValue::Row;
    case ChainDown60: case ChainEndDown60: case ChainEnd2Down60: return LockValue::Down60;
    case ChainUp60: case ChainEndUp60: case ChainEnd2Up60: return LockValue::Up60;
    default: return LockValue::None;
    }
}

int BubbleKinds::LockLock(int id) {
    switch (id) {
    case LockRow: case Lock2Row: case Lock3Row: return LockValue::Row;
    case LockDown60: case Lock2Down60: case Lock3Down60: return LockValue::Down60;
    case LockUp60: case Lock2Up60: case Lock3Up60: return LockValue::Up60;
    default: return LockValue::None;
    }
}

// The range from Blue to Rainbow is taken whole, so an identifier numbered between them is
// removable without being listed.
bool BubbleKinds::IsRemovable(int id) {
    if (id >= Blue && id <= Rainbow) return true;
    switch (id) {
    case Frozen: case Death: case Morph: case Cloud: case LanternDrain: case Purple: case Pink: return true;
    default: return IsLock(id) || IsSmoke(id) || IsCannon(id);
    }
}
