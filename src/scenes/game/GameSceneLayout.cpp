#include "scenes/game/GameSceneLayout.h"

#include <algorithm>

#include "board/BoardGeometry.h"
#include "platform/ui/Canvas.h"

namespace {

Rect Around(Vector2 centre, Vector2 size) { return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}; }

// Authored sizes of the art the layout makes room for (atlas px).
constexpr Vector2 kLauncher3Size{304, 130};
constexpr float kLauncherPivotY = 0.6154f;  // the cups' centre line
constexpr float kCupStep = 92;              // between neighbouring cups
constexpr float kSideCupDrop = 12;          // the 3-slot launcher's side cups sit lower
constexpr float kThrowerHalfWidth = 0.72f;  // art units, arms raised
constexpr float kThrowerHeight = 1.5f;
constexpr Vector2 kLanternSize{72, 100};
constexpr Vector2 kFlagSize{36, 48};
constexpr float kStarFillWidth = 206;
constexpr float kCupInside = 62;  // diameter of a cup's hollow
constexpr float kRowSlack = 0.02f;  // world units of band above the tallest levels' rows

}  // namespace

GameSceneLayout GameSceneLayout::For(int screenWidth, int screenHeight, int safeTopPixels) {
    GameSceneLayout l;
    l.screen = {static_cast<float>(std::max(screenWidth, 1)), static_cast<float>(std::max(screenHeight, 1))};
    const Vector2 reference{480, 800};
    const float scale = Canvas::ScaleFactor(l.screen, reference, ScreenMatchMode::Expand, 0);
    l.canvas = {l.screen.x / scale, l.screen.y / scale};
    l.pixelsToWorld = 2 * kOrthographicSize / l.canvas.y;
    l.artScale = kArtPixelsPerUnit * l.pixelsToWorld;
    l.safeTop = static_cast<float>(std::max(safeTopPixels, 0)) / scale;
    const int w = static_cast<int>(l.screen.x), h = static_cast<int>(l.screen.y);
    l.fit = ScreenFit::For(w, h, kOrthographicSize, 0.05f);
    l.PlaceHud();
    // The cap is taken with the launcher of the full-width bubbles, whose cups are the largest,
    // so the launcher of smaller bubbles leaves at least that room.
    l.PlaceLauncherBand();
    l.maxBubbleRadius = l.MaxRadiusUnderTheHud();
    l.fit = ScreenFit::For(w, h, kOrthographicSize, 0.05f, l.maxBubbleRadius);
    l.PlaceLauncherBand();
    l.PlaceField();
    return l;
}

float GameSceneLayout::MaxRadiusUnderTheHud() const {
    // With pitch R and row pitch R + c, the top row's top edge at the HUD's bottom h, the band's
    // bottom kShownRows row pitches under the top row and the loaded slot s kAimPitches pitches
    // under that: h - R/2 - n (R + c) - slack >= s + a R.
    const float n = static_cast<float>(kShownRows);
    const float h = ToWorld({0, hud.y}).y, s = ToWorld(loadedSlot).y;
    return (h - s - n * BoardGeometry::kRowPitchCorrection - kRowSlack) / (n + kAimPitches + 0.5f);
}

void GameSceneLayout::PlaceHud() {
    const float c = Centre(), top = canvas.y - safeTop;
    // The panel goes on up behind the inset, so nothing of the board shows above it.
    hud = {0, top - kHudHeight, canvas.x, kHudHeight + safeTop};
    const float row1 = top - 30, row2 = top - 84;
    levelPlate = Around({c - 165, row1}, {120, 44});
    scorePlate = Around({c + 10, row1}, {150, 44});
    pauseButton = Around({c + 205, row1}, {56, 56});
    starBar = Around({c - 105, row2}, {220, 34});
    starFill = Around(starBar.center(), {kStarFillWidth, 21});
    kitCounter = Around({c + 90, row2}, {120, 44});
    const float offsets[3] = {-50, 0, 50};
    const Vector2 flag{kFlagSize.x * kFlagScale, kFlagSize.y * kFlagScale};
    for (int i = 0; i < 3; ++i)  // the flag's foot stands on the bar's middle line
        starFlags[static_cast<size_t>(i)] = {FlagX(offsets[i]) - flag.x / 2, row2, flag.x, flag.y};
}

void GameSceneLayout::PlaceLauncherBand() {
    const float c = Centre();
    // Canvas px per launcher px: tablets fit twelve bigger bubbles across, and the cups grow
    // with them so the supply still sits inside.
    const float bubble = fit.BUBBLE_RADIUS / pixelsToWorld;
    const float art = std::max(kArtPixelsPerUnit / 100 * kLauncherScale, 1.05f * bubble / kCupInside);
    launcherScale = art * 100 * pixelsToWorld;
    boosterBar = {c - 230, 4, 460, kBoosterBarTop - 4};
    // The launcher's place is that of the 3-slot one (the super swap), whose middle cup is the
    // loaded slot; the 2-slot one fits inside it with the loaded cup at the same point. The
    // thrower stands at its left, the pair centred between the lantern columns.
    const Vector2 launcherSize{kLauncher3Size.x * art, kLauncher3Size.y * art};
    const float throwerHalf = kThrowerHalfWidth * kArtPixelsPerUnit;
    const float gap = 6;
    const float left = c - (2 * throwerHalf + gap + launcherSize.x) / 2;
    const float bottom = kBoosterBarTop + 4;
    throwerFeet = {left + throwerHalf, kBoosterBarTop + 6};
    thrower = {left, throwerFeet.y, 2 * throwerHalf, kThrowerHeight * kArtPixelsPerUnit};
    launcher = {left + 2 * throwerHalf + gap, bottom, launcherSize.x, launcherSize.y};
    loadedSlot = {launcher.center().x, bottom + launcherSize.y * kLauncherPivotY};
    waitingSlot = {loadedSlot.x + kCupStep * art, loadedSlot.y};
    postWaitingSlot = {loadedSlot.x - kCupStep * art, loadedSlot.y - kSideCupDrop * art};
    // The counter is drawn in the world under every bubble, so it sits where none rests.
    supplyCounter = Around({loadedSlot.x + 46 * art, loadedSlot.y - 42 * art}, {36, 36});
    swapArea = Rect::MinMax({loadedSlot.x - 30, loadedSlot.y - 30}, {waitingSlot.x + 30, loadedSlot.y + 34});
    const Vector2 lantern{kLanternSize.x * kLanternScale, kLanternSize.y * kLanternScale};
    const float columns[2] = {std::min(c - 212, thrower.x - 8 - lantern.x / 2),
                              std::max(c + 212, launcher.xMax() + 8 + lantern.x / 2)};
    const float rows[2] = {kBoosterBarTop + 6 + lantern.y / 2, kBoosterBarTop + 10 + lantern.y * 1.5f};
    for (int i = 0; i < 4; ++i)
        lanterns[static_cast<size_t>(i)] = Around({columns[i / 2], rows[i % 2]}, lantern);
}

void GameSceneLayout::PlaceField() {
    field = {0, kLauncherBandTop, canvas.x, hud.y - kLauncherBandTop};
    aimArea = field;
    const Rect world = ToWorld(field);
    // The top row hangs just under the HUD; shots above its centres have passed the board.
    const float r = fit.BUBBLE_RADIUS;
    TopLimit = world.yMax() - r / 2;
    TopWall = TopLimit;
    // The board fits its top row to the top limit only while its rows are fewer than the band
    // holds, so the band is kept a little taller than the tallest levels.
    const float shown = static_cast<float>(kShownRows) * (r + BoardGeometry::kRowPitchCorrection);
    BotLimit = std::min(world.y + kBoardFloorShare * world.height, TopLimit - shown - kRowSlack);
    BotWall = world.y;
}

Vector3 GameSceneLayout::ToWorld(Vector2 p, float z) const {
    return {(p.x - canvas.x / 2) * pixelsToWorld, (p.y - canvas.y / 2) * pixelsToWorld, z};
}

Rect GameSceneLayout::ToWorld(const Rect& r) const {
    const Vector3 lo = ToWorld(r.min());
    return {lo.x, lo.y, r.width * pixelsToWorld, r.height * pixelsToWorld};
}

float GameSceneLayout::ColumnX(int x, bool shiftedRow) const {
    const float r = fit.BUBBLE_RADIUS;
    // The board puts its first column half a pitch in from the screen edge.
    return fit.LeftWall - 0.05f + r / 2 + r * static_cast<float>(x) + (shiftedRow ? r / 2 : 0);
}

float GameSceneLayout::FlagX(float offset) const { return starFill.center().x + offset / 100 * starFill.width; }
