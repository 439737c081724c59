/*
 * Builds a tutorial step from a full set of values; strings and arrows arrive by value and are
 * moved into the members.
 */
#include "level/TutorialItem.h"

// Inside the initialisers, a name shared by a member and a parameter, such as `text`, means the
// parameter, which is empty or unspecified once moved from.
TutorialItem::TutorialItem(int world, int level, TutorialAppear appear, DismissMethod dismiss, float x, float y,
                           bool showOnce, bool disableGameInput, bool fillSnake, bool fillHorz, bool fillBomb,
                           bool fillFirework, std::string text, std::string art, std::vector<TutorialArrowItem> arrows,
                           std::string sui)
    : tutorialAppear(appear),
      dismissMethod(dismiss),
      world(world),
      level(level),
      xloc(x),
      yloc(y),
      showOnce(showOnce),
      disableGameInput(disableGameInput),
      fillSnake(fillSnake),
      fillHorz(fillHorz),
      fillBomb(fillBomb),
      fillFirework(fillFirework),
      text(std::move(text)),
      useArtPrefab(std::move(art)),
      tutorialArrows(std::move(arrows)),
      sui(std::move(sui)) {}
