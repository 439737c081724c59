/*
 * Keeps registration and removal constant-time by storing each graphic's position in the graphic
 * itself.
 */
#include "platform/render/GraphicRegistry.h"

#include "platform/render/Graphic.h"

void GraphicRegistry::Join(Graphic& g) {
    if (g.m_registrySlot.value != 0) return;
    s_graphics.push_back(&g);
    g.m_registrySlot = static_cast<int>(s_graphics.size());
}

void GraphicRegistry::Leave(Graphic& g) {
    const int slot = g.m_registrySlot.value;  // index + 1; 0 = not registered
    if (slot == 0) return;
    Graphic* last = s_graphics.back();
    // The last entry fills the gap. If g is itself the last, its slot is rewritten here, so
    // zeroing it must come afterwards.
    s_graphics[static_cast<size_t>(slot - 1)] = last;
    last->m_registrySlot = slot;
    s_graphics.pop_back();
    g.m_registrySlot = 0;
}
