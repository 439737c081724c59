/*
 * Turns the anchor named by a tutorial arrow into a world point on the current screen, and keeps
 * the text bubble within the screen's width. Find sends "Board" to BoardCell, which reads the
 * arrow's location as a cell; other names go through Thing, and the location is then added as an
 * offset. The play and the bar are looked up again on each call, and a missing object or unknown
 * name gives no point instead of a wrong one. Screen objects end in PointOf, which flattens z to
 * 0.
 */
#include "scenes/game/GameSceneTutorialAnchors.h"

#include <algorithm>
#include <cmath>

#include "board/BoardGeometry.h"
#include "board/IBubbleBoard.h"
#include "gameplay/GameplayController.h"
#include "gameplay/IBottle.h"
#include "level/MapData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "economy/CoinManager.h"
#include "powerups/BoosterManager.h"
#include "powerups/ScreenSpace.h"
#include "scenes/game/GameSceneTutorial.h"

namespace {

// Canvas pixels kept between the text bubble and the screen's side.
constexpr float kHelpMargin = 6;

Vector3 Ahead(Direction direction) {
    switch (direction) {
        case Direction::up: return {0, 1, 0};
        case Direction::down: return {0, -1, 0};
        case Direction::left: return {-1, 0, 0};
        case Direction::right: return {1, 0, 0};
    }
    // Reached only by a value outside the four directions, which then counts as up.
    return {0, 1, 0};
}

}  // namespace

GameSceneTutorialAnchors::GameSceneTutorialAnchors(const GameSceneLayout& layout, GameplayController& c,
                                                   BoosterManager* bar)
    : m_layout(layout), m_play(&c), m_bar(bar) {}

std::optional<Vector3> GameSceneTutorialAnchors::Find(const TutorialArrowItem& arrow) const {
    // Returned without the offset below, because here xloc and yloc are the column and row.
    if (arrow.hudAnchor == "Board") return BoardCell(arrow);
    std::optional<Vector3> at = Thing(arrow);
    if (at) *at = *at + Vector3{arrow.xloc, arrow.yloc, 0};
    return at;
}

std::optional<Vector3> GameSceneTutorialAnchors::Thing(const TutorialArrowItem& arrow) const {
    const std::string& a = arrow.hudAnchor;
    const std::string& which = arrow.hudSUIButtonOverride;
    GameplayController* c = m_play.get();
    if (!c) return std::nullopt;
    if (a == "Lantern") return Lantern(which);
    if (a == "Supply") return PointOf(c->txtRemain.get());
    if (a == "Swap") return PointOf(c->WaitingPosition.get());
    if (a == "Loaded") return PointOf(c->LoadedPosition.get());
    if (a == "Booster") return BoosterButton(which);
    // An override other than these two falls through to no point, so a misspelt side isn't taken
    // for the right wall.
    if (a == "Wall" && (which == "Left" || which == "Right")) {
        const float x = which == "Left" ? BoardGeometry::LeftWall : BoardGeometry::RightWall;
        return Vector3{x, m_layout.ToWorld(m_layout.field.center()).y, 0};
    }
    return std::nullopt;
}

std::optional<Vector3> GameSceneTutorialAnchors::BoardCell(const TutorialArrowItem& arrow) const {
    GameplayController* c = m_play.get();
    IBubbleBoard* board = c ? c->_bubbleBoard.get() : nullptr;
    MapData* map = board ? board->GetMapData() : nullptr;
    if (!map) return std::nullopt;
    const int column = static_cast<int>(std::lround(arrow.xloc));
    // Listed rows count downward while map rows count upward: with mapSizeY 12, a yloc of 3 gives
    // row 9. Rounding first keeps 2.9999 from becoming 2.
    const int row = map->mapSizeY - static_cast<int>(std::lround(arrow.yloc));
    Vector3 centre = board->transform()->TransformPoint(board->IndexToPosition(column, row));
    centre.z = 0;
    // The tip stops at the bubble's rim on the side the arrow comes from.
    return centre - Ahead(arrow.direction) * (BoardGeometry::BUBBLE_RADIUS / 2);
}

std::optional<Vector3> GameSceneTutorialAnchors::Lantern(const std::string& colour) const {
    // The index is the bottle type, so "Blue" asks for Button(2). Slot 0 only pads the table; the
    // loop starts at 1.
    static const char* const kByType[] = {"", "Red", "Blue", "Green", "Yellow"};
    GameplayController* c = m_play.get();
    IBottle* bottles = c ? c->bottles.get() : nullptr;
    for (int type = 1; type <= 4 && bottles; ++type)
        if (colour == kByType[type]) return PointOf(bottles->Button(type));
    return std::nullopt;
}

// Matches the button object's own name, so renaming a button also means changing the tutorial
// entries that point at it.
std::optional<Vector3> GameSceneTutorialAnchors::BoosterButton(const std::string& name) const {
    BoosterManager* bar = m_bar.get();
    for (int item = 0; bar && item < CoinManager::kBoosterCount; ++item) {
        GameObject* button = bar->ButtonOf(item);
        if (button && button->name == name) return PointOf(button);
    }
    return std::nullopt;
}

std::optional<Vector3> GameSceneTutorialAnchors::PointOf(GameObject* obj) {
    if (!obj) return std::nullopt;
    // Layout runs before the point is read, so the point follows the object's current place.
    ScreenSpace::LayOut(*obj);
    Vector3 at = ScreenSpace::WorldPoint(*obj);
    at.z = 0;
    return at;
}

Vector3 GameSceneTutorialAnchors::HelpPoint(Vector3 listed) const {
    // The canvas spans the screen's width; a small margin keeps the bubble's rim in view.
    const float left = m_layout.ToWorld({0, 0}).x, right = m_layout.ToWorld({m_layout.canvas.x, 0}).x;
    // Half the bubble plus its margin is 200 + 6 = 206 canvas pixels, turned into world units.
    const float half = (GameSceneTutorial::kHelpWidth / 2 + kHelpMargin) * m_layout.pixelsToWorld;
    // On a canvas of 412 pixels or less the bubble has no room to move, so it is centred. This
    // also keeps the clamp's lower bound from passing its upper one, which std::clamp doesn't
    // allow.
    if (right - left <= 2 * half) return {(left + right) / 2, listed.y, listed.z};
    listed.x = std::clamp(listed.x, left + half, right - half);
    return listed;
}
