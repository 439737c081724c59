/*
 * Shows the note unless some offer is itself active; missing offers and an empty list count as
 * none.
 */
#include "scenes/game/FreeCoinsEmptyNote.h"

#include "platform/core/GameObject.h"

void FreeCoinsEmptyNote::OnEnable() {
    bool anyOffer = false;
    for (const ObjectRef& offer : offers)
        if (GameObject* o = offer.get(); o && o->activeSelf()) anyOffer = true;
    if (GameObject* n = note.get()) n->SetActive(!anyOffer);
}
