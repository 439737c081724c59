/*
 * Chooses between the provider set and a built-in desktop one.
 */
#include "economy/ICoinPackStore.h"

#include "economy/DesktopCoinPackStore.h"

namespace {

DesktopCoinPackStore s_desktop;
ICoinPackStore* s_provider = nullptr;

}  // namespace

ICoinPackStore& ICoinPackStore::Current() { return s_provider ? *s_provider : s_desktop; }

// The pointer is not owned: the provider must outlive its use here.
void ICoinPackStore::Set(ICoinPackStore* provider) { s_provider = provider; }
