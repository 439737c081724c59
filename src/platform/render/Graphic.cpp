/*
 * Gives each graphic a unique, rising serial and keeps its registry membership in step with its
 * enabled state.
 */
#include "platform/render/Graphic.h"

#include "platform/render/DrawContext.h"
#include "platform/render/DrawKey.h"
#include "platform/render/GraphicRegistry.h"

namespace {
uint64_t g_nextSerial = 1;
}

Graphic::Graphic() : m_serial(g_nextSerial++) {}

// The base, tints and order are copied, but the registry slot starts at 0, so the copy joins on
// its own.
Graphic::Graphic(const Graphic& other)
    : Component(other), color(other.color), sortingOrder(other.sortingOrder), stateColor(other.stateColor),
      m_serial(g_nextSerial++) {}

bool Graphic::PrepareDraw(DrawKey&, const DrawContext&) { return false; }

void Graphic::OnEnable() { GraphicRegistry::Join(*this); }
void Graphic::OnDisable() { GraphicRegistry::Leave(*this); }
void Graphic::OnDestroy() { GraphicRegistry::Leave(*this); }
