#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Says so on the free-coins popup when none of its offers can be taken now (offline, or no
/// reward configured), instead of opening an empty panel. The store decides which offers show
/// before it switches the popup on, so the note is decided each time the popup opens.
class FreeCoinsEmptyNote : public Behaviour<FreeCoinsEmptyNote> {
public:
    std::vector<ObjectRef> offers;
    ObjectRef note;

    void OnEnable() override;
};
