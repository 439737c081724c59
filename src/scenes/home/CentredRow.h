#pragma once
#include "platform/core/Component.h"

/// Keeps the shown children of its object side by side, `gap` reference px apart and centred:
/// a row of buttons some of which show only when an offer is there stays balanced.
class CentredRow : public Behaviour<CentredRow> {
public:
    float gap = 100;

    void Start() override { Arrange(); }
    void Update() override { Arrange(); }

private:
    void Arrange();
};
