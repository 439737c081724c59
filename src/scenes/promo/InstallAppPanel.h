#pragma once

class InstallAppController;
class Transform;

/// The install-for-coins list as the store's free-coin popup holds it: a scene calls Build to
/// place it (switched off); switching it on lists the apps that still pay.
class InstallAppPanel {
public:
    static InstallAppController* Build(Transform* parent);
};
