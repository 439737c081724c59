#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class InstallAppItem;
class RectTransform;

/// The install-for-coins list inside the store's free-coin popup: one row per app not yet gone
/// to install that pays coins, built the first time the list is switched on.
class InstallAppController : public Behaviour<InstallAppController> {
public:
    /// Height of a row in the list.
    static constexpr float kRowStep = 96;
    /// Where the list is placed once built.
    static constexpr float kListHeight = -500;

    Ref<GameObject> ItemPrefab;
    Ref<RectTransform> ListParent;
    bool isLoaded = false;
    std::vector<Ref<InstallAppItem>> rows;

    void OnEnable() override;
};
