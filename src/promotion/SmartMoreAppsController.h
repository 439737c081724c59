#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameObject;
class SmartMoreAppItem;

/// The smart more-apps panel: its fixed slots take the client's smart entries in order the
/// first time a panel of the scene is switched on.
class SmartMoreAppsController : public Behaviour<SmartMoreAppsController> {
public:
    std::vector<Ref<SmartMoreAppItem>> itemList;
    /// Shown while the client has no smart entry, so an opened panel is never a blank frame.
    Ref<GameObject> emptyNote;
    static inline bool isLoaded = false;

    void Awake() override { isLoaded = false; }
    void OnEnable() override;
};
