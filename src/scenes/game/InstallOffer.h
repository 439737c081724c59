#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;
class GameObject;
class Transform;

/// The free-coin popup's install-for-coins offer: its button shows while the promotion client
/// lists an app that still pays, and opens the list of those apps over the popup.
class InstallOffer : public Behaviour<InstallOffer> {
public:
    ObjectRef button, list;

    /// Puts the list under `listParent` and binds the offer's button to it; added to the popup's
    /// root before anything that reads which offers show.
    static InstallOffer* Place(Button* install, GameObject& popup, Transform& listParent);

    /// Each opening of the popup: the button by the client's offers, the list closed.
    void OnEnable() override;
    void OpenList();
    void CloseList();

    static bool Offered();
};
