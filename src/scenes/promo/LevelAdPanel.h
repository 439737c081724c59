#pragma once

class LevelAdsController;
class Transform;

/// The map's level advertisement: its button (top left of the map) and the panel it opens. A
/// map scene calls Build once; the controller decides at start whether the button shows.
class LevelAdPanel {
public:
    static LevelAdsController* Build(Transform* parent);
};
