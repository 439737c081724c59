/*
 * Hands the client's smart entries to the panel's slots by index, on the first enable that finds a
 * client; the empty note is refreshed on every enable.
 */
#include "promotion/SmartMoreAppsController.h"

#include "platform/core/GameObject.h"
#include "promotion/QuorvelLib.h"
#include "promotion/SmartMoreAppItem.h"

void SmartMoreAppsController::OnEnable() {
    QuorvelLib* lib = QuorvelLib::quorvelLib;
    if (GameObject* note = emptyNote.get()) note->SetActive(!lib || lib->smartMoreApps.empty());
    // Without a client the flag stays false, so a later enable tries again.
    if (isLoaded || !lib) return;
    isLoaded = true;
    // The shorter list decides: 4 slots and 6 entries fill 4 slots, while 2 entries leave the last
    // two slots untouched.
    const size_t shown = std::min(itemList.size(), lib->smartMoreApps.size());
    for (size_t i = 0; i < shown; ++i)
        if (SmartMoreAppItem* slot = itemList[i].get()) slot->Fill(lib->smartMoreApps[i].url, lib->smartMoreApps[i].image);
}
