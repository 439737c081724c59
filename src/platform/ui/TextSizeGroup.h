#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

/// Labels of one kind (the names of a list's rows) shown at one size: each fits its own
/// rectangle by best fit, and the group then draws all of them at the smallest fitted size, so
/// one long name does not leave its row's text smaller than its neighbours'. Settles in the
/// frame after the labels' first draw.
class TextSizeGroup : public Behaviour<TextSizeGroup> {
public:
    /// Adds a label (kept by a weak reference).
    void Add(Text* label);
    /// The size the group draws at, 0 until every label has been drawn once.
    float sharedSize() const { return m_shared; }

    void Update() override;

private:
    std::vector<Ref<Text>> m_labels;
    float m_shared = 0;
};
