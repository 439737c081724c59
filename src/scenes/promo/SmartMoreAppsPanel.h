#pragma once

class SmartMoreAppsController;
class Transform;

/// The smart more-apps panel of big promotion images: a scene calls Build to place it (switched
/// off); switching it on fills its slots from the client.
class SmartMoreAppsPanel {
public:
    static constexpr int kSlots = 3;
    static SmartMoreAppsController* Build(Transform* parent);
};
