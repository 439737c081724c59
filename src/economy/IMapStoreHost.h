#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// What the store's popups need of the level-select map: its play dialog, which a warning
/// replaces and a closing brings back. The map controller registers itself while it lives, so
/// the store never holds a controller of an earlier scene.
class IMapStoreHost : public Component {
public:
    /// The play dialog's menu (with its dim) and its popup.
    virtual ObjectRef PlayDialogMenu() const = 0;
    virtual ObjectRef PlayDialogPopup() const = 0;
    /// Keeps the booster offers drawn for the dialog for its next opening.
    virtual void KeepBoosterOffers() = 0;
    /// Queues the play dialog of the level last chosen on the map.
    virtual void ShowLastVisitedDialog() = 0;

    /// The map controller of the loaded scene, or null.
    static IMapStoreHost* Current() { return s_current; }
    static void Register(IMapStoreHost* host) { s_current = host; }
    /// Forgets the host if it is still that one (its OnDestroy).
    static void Unregister(const IMapStoreHost* host) {
        if (s_current == host) s_current = nullptr;
    }

private:
    static inline IMapStoreHost* s_current = nullptr;
};
