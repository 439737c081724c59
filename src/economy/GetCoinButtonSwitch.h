#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Shows `buttonGetCoin` exactly when the device is online, each time its object is enabled.
class GetCoinButtonSwitch : public Component {
public:
    ObjectRef buttonGetCoin;

    void OnEnable() override;
};
