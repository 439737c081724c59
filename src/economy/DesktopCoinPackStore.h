#pragma once
#include "economy/ICoinPackStore.h"

/// A desktop build has no payment provider: every purchase answers Unavailable at once.
class DesktopCoinPackStore : public ICoinPackStore {
public:
    void Purchase(int pack, Answer answer) override;
};
