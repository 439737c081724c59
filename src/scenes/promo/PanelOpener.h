#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class QuorvelLib;

/// Opens a gallery's panel once the client's start requests have finished (answered or not).
class PanelOpener : public Behaviour<PanelOpener> {
public:
    std::function<void(QuorvelLib&)> open;
    /// What else must hold before opening (a picture loaded); none waits for the answers only.
    std::function<bool(QuorvelLib&)> ready;

    void Start() override;

private:
    Routine OpenWhenAnswered();
};
