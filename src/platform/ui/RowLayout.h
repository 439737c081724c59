#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class RectTransform;

/// Places a row of elements side by side, centred on a point of their parent, leaving out the
/// ones switched off: hiding a button closes the row up instead of leaving its hole. The
/// elements keep their own parent; the row only sets their anchored positions, every frame.
class RowLayout : public Behaviour<RowLayout> {
public:
    float centreX = 0;
    float y = 0;
    float spacing = 10;

    /// Adds an element at the row's end (kept by a weak reference).
    void Add(RectTransform* element);
    /// Places the shown elements now (Update does it every frame).
    void Arrange();

    void Update() override { Arrange(); }

private:
    std::vector<Ref<RectTransform>> m_elements;
};
