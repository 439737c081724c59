#pragma once
#include <array>

#include "gameplay/ScreenFit.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/render/Rect.h"

/// Where every part of the game scene goes on a portrait screen of any aspect, from 9:16 to 9:21
/// phones and 3:4 tablets. Areas are kept in canvas reference pixels (a 480 x 800 canvas with
/// Expand matching: 480 wide on phones, 800 high on tablets; origin bottom-left) and turned into
/// world units for the camera at rest (centred on the origin, orthographic size 5).
///
/// From top to bottom: the HUD band (level, score, pause, star bar, kit counter), the field (board and aiming), the launcher band with the
/// thrower, the launcher and the lantern places at its sides, and the booster bar. A top inset
/// (a notch, a status bar) pushes the HUD's contents down; its panel still reaches the top edge.
///
/// The tallest shipped levels start whole under the HUD on every screen: the board's band holds
/// their rows with its top row at the top limit and room to aim below, and where a screen is too
/// short for that at twelve bubbles across (a tablet), the bubbles get smaller and the field
/// stands centred, narrower than the screen.
struct GameSceneLayout {
    static constexpr float kOrthographicSize = 5;
    /// Canvas pixels per world unit of world art (100 authored px) on every screen: the world art
    /// is drawn for a 9:16 view 10 units tall, which is 853.3 canvas pixels high.
    static constexpr float kArtPixelsPerUnit = 480.0f / 5.625f;
    static constexpr float kHudHeight = 112;
    static constexpr float kBoosterBarTop = 72;
    static constexpr float kLauncherBandTop = 212;
    static constexpr float kLauncherScale = 0.9f;
    static constexpr float kLanternScale = 0.62f;
    static constexpr float kFlagScale = 0.6f;
    /// Share of the field, from its bottom, that the board's lowest row never goes below, where
    /// the band above it holds the tallest levels.
    static constexpr float kBoardFloorShare = 0.42f;
    /// Rows of the tallest shipped levels, which start with the top row at the top limit.
    static constexpr int kShownRows = 9;
    /// Least room to aim between the band's bottom and the loaded bubble, in bubble pitches.
    static constexpr float kAimPitches = 5;

    Vector2 screen;
    Vector2 canvas;
    /// World units per canvas pixel.
    float pixelsToWorld = 0;
    /// World scale of world art (1 on a 9:16 phone).
    float artScale = 1;
    /// World scale of the launcher: its usual size, grown where bubbles are bigger than its cups.
    float launcherScale = kLauncherScale;
    /// Canvas pixels of the top inset.
    float safeTop = 0;
    /// The largest bubble pitch that keeps the tallest levels whole under the HUD; the controller
    /// fits the bubbles with it when a game starts.
    float maxBubbleRadius = 0;
    /// Walls and bubble size, as the controller fits them when a game starts.
    ScreenFit fit;

    // Canvas pixels.
    Rect hud, levelPlate, scorePlate, pauseButton, starBar, starFill, kitCounter;
    std::array<Rect, 3> starFlags;
    Rect field, aimArea, swapArea;
    Rect thrower, launcher, boosterBar;
    /// The remaining-supply counter on the launcher's stand, between and below the cups.
    Rect supplyCounter;
    std::array<Rect, 4> lanterns;
    Vector2 loadedSlot, waitingSlot, postWaitingSlot, throwerFeet;

    // World units (camera at rest).
    float TopLimit = 0, TopWall = 0, BotLimit = 0, BotWall = 0;

    /// The layout for a screen of that size in pixels (a size of 0 counts as 1), with the top
    /// `safeTopPixels` left to a notch or a status bar (0 on a desktop).
    static GameSceneLayout For(int screenWidth, int screenHeight, int safeTopPixels = 0);

    /// A canvas point in world units at depth z.
    Vector3 ToWorld(Vector2 canvasPoint, float z = 0) const;
    /// A canvas rectangle in world units.
    Rect ToWorld(const Rect& canvasRect) const;
    /// The world x of the centre of column `x` (0..11) of a row, shifted rows half a pitch right.
    float ColumnX(int x, bool shiftedRow) const;
    /// Flag position along the star bar's fill, in canvas pixels, for a flag at `offset`
    /// (-50 left end .. +50 right end), the unit the controller places the flags in.
    float FlagX(float offset) const;

private:
    void PlaceHud();
    void PlaceLauncherBand();
    void PlaceField();
    /// The pitch cap for the HUD and the loaded slot placed so far.
    float MaxRadiusUnderTheHud() const;
    float Centre() const { return canvas.x / 2; }
};
