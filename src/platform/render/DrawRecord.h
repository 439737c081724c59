#pragma once
#include <cstring>
#include <string>
#include <type_traits>

#include "platform/render/DrawList.h"

class DrawContext;

/// What one graphic submitted when it was last drawn, with the inputs it was drawn from, so
/// that a graphic whose inputs are the same to the bit submits the same items again instead of
/// building its geometry (text passes, nine-slices) anew. The frame's draw list is still made of
/// every item and compared as before; the record only saves making them. Records made before a
/// texture changed or the atlas was reloaded are never reused.
class DrawRecord {
public:
    /// Starts collecting this frame's inputs.
    void BeginInputs() { m_next.clear(); }
    /// Adds an input: a value made of plain fields without padding (floats, ints, pointers).
    template <class T>
    void Put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>, "inputs are compared as their bytes");
        m_next.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    void PutText(const std::string& text) {
        Put(text.size());
        m_next.append(text);
    }
    /// Submits the recorded items again and answers true when the inputs equal the recorded
    /// ones and nothing they were drawn with changed; otherwise false, and what the graphic
    /// submits from now until Keep becomes the new record.
    bool Replay(DrawContext& context);
    /// Keeps what was submitted since Replay answered false, with this frame's inputs.
    void Keep(DrawContext& context);

private:
    std::string m_inputs, m_next;
    DrawList m_items;
    int m_placeholders = 0;
    unsigned long long m_textureChanges = 0;
    unsigned m_atlasGeneration = 0;
    bool m_valid = false;
    // Where the frame's list stood when the drawing being recorded began.
    bool m_recording = false;
    size_t m_firstItem = 0;
    int m_firstPlaceholders = 0;
};
