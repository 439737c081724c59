/*
 * Gives each live object a slot, reusing the last one freed, and raises the slot's generation on
 * release so that older handles stop matching.
 */
#include "platform/core/ObjectSlots.h"

ObjectSlots::Handle ObjectSlots::Acquire(GameObject* object) {
    uint32_t slot;
    if (s_free.empty()) {
        slot = static_cast<uint32_t>(s_entries.size());
        s_entries.emplace_back();
    } else {
        slot = s_free.back();
        s_free.pop_back();
    }
    Entry& e = s_entries[slot];
    e.object = object;
    return {slot, e.generation};
}

void ObjectSlots::Release(Handle handle) {
    // An empty handle owns no slot; without this test it would free slot 0.
    if (handle.generation == 0) return;
    Entry& e = s_entries[handle.slot];
    e.object = nullptr;
    if (++e.generation == 0) e.generation = 1;  // 0 stays the empty handle's
    s_free.push_back(handle.slot);
}
