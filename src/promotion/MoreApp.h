#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Item;
class RectTransform;

/// The scrolling grid of promoted apps: cells two by two from two templates (even and odd
/// positions), one made per frame.
class MoreApp : public Behaviour<MoreApp> {
public:
    /// Length of one pair of cells along the grid.
    static constexpr float kCellStep = 295;

    std::vector<Ref<Item>> MoreAppItem;
    Ref<GameObject> ItemPrefab[2];
    Ref<RectTransform> Container;
    float dtsize = 0;
    /// Shown instead of the grid while there is no app to promote (offline, or no answer yet).
    Ref<GameObject> emptyNote;
    bool landscape = false;

    /// The grid's length for n apps: room for at least eight.
    static float GridLength(int n);
    /// Starts a new cell list and lays out the grid.
    void ShowMoreApp();
    /// Destroys every cell with its picture and hides the panel.
    void HideMoreApp();

private:
    Routine LayOut();
    void PlaceCell(GameObject* cell, int i, int column) const;
};
