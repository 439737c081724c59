#pragma once
#include "level/DismissMethod.h"
#include "level/TutorialAppear.h"
#include "level/TutorialArrowItem.h"

#include <string>
#include <vector>

/// One step of the tutorial list: when it shows, how it goes away, where its text stands, which
/// lanterns it fills, the names of its text and art, its arrows and the screen element it names.
struct TutorialItem {
    TutorialAppear tutorialAppear = TutorialAppear::afterReadyGo;
    DismissMethod dismissMethod = DismissMethod::afterFiveSecond;
    int world = 0;
    int level = 0;
    float xloc = 0;
    float yloc = 0;
    bool showOnce = false;
    bool disableGameInput = false;
    bool fillSnake = false;
    bool fillHorz = false;
    bool fillBomb = false;
    bool fillFirework = false;
    std::string text;
    std::string useArtPrefab;
    std::vector<TutorialArrowItem> tutorialArrows;
    std::string sui;

    TutorialItem() = default;
    /// A step with every field given.
    TutorialItem(int world, int level, TutorialAppear appear, DismissMethod dismiss, float x, float y, bool showOnce,
                 bool disableGameInput, bool fillSnake, bool fillHorz, bool fillBomb, bool fillFirework,
                 std::string text, std::string art, std::vector<TutorialArrowItem> arrows, std::string sui);
};
