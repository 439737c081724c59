/*
 * Keeps one current effects object; destroying an older one does not clear a newer registration.
 */
#include "board/BoardEffects.h"

BoardEffects::~BoardEffects() { Unregister(this); }

BoardEffects* BoardEffects::Current() { return s_current; }

void BoardEffects::SetCurrent(BoardEffects* effects) { s_current = effects; }

void BoardEffects::Unregister(BoardEffects* effects) {
    if (s_current == effects) s_current = nullptr;
}
