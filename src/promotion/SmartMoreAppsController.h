#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SmartMoreAppItem;

/// The smart more-apps panel: its fixed slots take the client's smart entries in order the
/// first time a panel of the scene is switched on.
class SmartMoreAppsController : public Behaviour<SmartMoreAppsController> {
public:
    std::vector<Ref<SmartMoreAppItem>> itemList;
    static inline bool isLoaded = false;

    void Awake() override { isLoaded = false; }
    void OnEnable() override;
};
