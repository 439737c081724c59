#pragma once
#include <cstdint>
#include <vector>

class GameObject;

/// Every live scene object of the process has a slot here; a weak reference holds the slot and
/// the generation it was given, so reading it is an index and a compare instead of a control
/// block's atomic counts.
class ObjectSlots {
public:
    struct Handle {
        uint32_t slot = 0;
        uint32_t generation = 0;  // 0: refers to nothing
    };

    /// A slot for a new object; handles to it read as that object until Release.
    static Handle Acquire(GameObject* object);
    /// Frees the slot: every handle to it reads as null from now on.
    static void Release(Handle handle);
    /// The object of the handle, or null once it was released (or for an empty handle).
    static GameObject* Get(Handle handle) {
        if (handle.generation == 0) return nullptr;
        const Entry& e = s_entries[handle.slot];
        return e.generation == handle.generation ? e.object : nullptr;
    }

private:
    struct Entry {
        GameObject* object = nullptr;
        uint32_t generation = 1;
    };
    // Constant-initialised, so they outlive any object a static owns.
    static inline std::vector<Entry> s_entries;
    static inline std::vector<uint32_t> s_free;
};
