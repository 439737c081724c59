#include "board/BubbleKinds.h"

bool BubbleKinds::IsBumper(int id) {
    switch (id) {
    case 22: case 23: case 29: case 30: case 33: case 34: case 41: case 42: case 43: return true;
    default: return false;
    }
}

int BubbleKinds::ChainLock(int id) {
    switch (id) {
    case 16: case 35: case 38: return 1;
    case 17: case 36: case 39: return 3;
    case 18: case 37: case 40: return 2;
    default: return 0;
    }
}

int BubbleKinds::LockLock(int id) {
    switch (id) {
    case 19: case 44: case 47: return 1;
    case 20: case 45: case 48: return 3;
    case 21: case 46: case 49: return 2;
    default: return 0;
    }
}

bool BubbleKinds::IsRemovable(int id) {
    if (id >= 0 && id <= 9) return true;
    switch (id) {
    case 12: case 13: case 26: case 63: case 64: case 69: case 70: return true;
    default: return IsLock(id) || IsSmoke(id) || IsCannon(id);
    }
}
