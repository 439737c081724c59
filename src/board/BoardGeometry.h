#pragma once
#include "board/PlayfieldWalls.h"

/// The walls, limits and bubble sizes that the board, the flight and the aim guide share. The
/// gameplay controller fits them to the screen when a game starts; `GameplayController` and
/// `Bubble` expose them under their established names as references to these.
struct BoardGeometry {
    /// World x of the left and right walls for flying bubbles.
    static inline float LeftWall = -2.15f;
    static inline float RightWall = 2.2f;
    /// World y of the top wall; a shot above it is past the board.
    static inline float TopWall = 3;
    /// World y below which a turned shot is taken out.
    static inline float BotWall = 0;
    /// The band in which the board keeps its lowest row.
    static inline float TopLimit = 3;
    static inline float BotLimit = 0;
    /// Distance between the centres of two neighbours in a row (one twelfth of the visible width).
    static inline float BUBBLE_RADIUS = 0.43f;
    /// Half the side of the square in which a point meets a bubble.
    static inline float BUBBLE_COLLIDE_RADIUS = 0.32f;
    /// Scale of a board bubble's object (art is drawn for a 0.6 pitch).
    static inline float BUBBLE_SCALE = 1;
    /// Rows lie this much closer than neighbours in a row: the row pitch is BUBBLE_RADIUS plus it.
    static constexpr float kRowPitchCorrection = -0.06f;

    /// The walls as the flight and the aim guide see them now.
    static PlayfieldWalls Walls() { return {LeftWall, RightWall, TopWall, BotWall, BUBBLE_RADIUS}; }

    /// Back to the values before any game (a new scene or test).
    static void Reset() {
        LeftWall = -2.15f;
        RightWall = 2.2f;
        TopWall = 3;
        BotWall = 0;
        TopLimit = 3;
        BotLimit = 0;
        BUBBLE_RADIUS = 0.43f;
        BUBBLE_COLLIDE_RADIUS = 0.32f;
        BUBBLE_SCALE = 1;
    }
    /// Sets the bubble sizes from the pitch, as a game start does.
    static void SetRadius(float radius) {
        BUBBLE_RADIUS = radius;
        BUBBLE_COLLIDE_RADIUS = radius - 0.14f;
        BUBBLE_SCALE = radius / 0.6f;
    }
};
