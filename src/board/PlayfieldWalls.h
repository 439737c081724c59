#pragma once

/// The walls of the play field that flight and the aim guide test against, with the bubble
/// pitch R (a shot's centre stays half a pitch inside a wall).
struct PlayfieldWalls {
    float LeftWall = -2.15f;
    float RightWall = 2.2f;
    float TopWall = 3;
    float BotWall = 0;
    float radius = 0.43f;

    float InnerLeft() const { return LeftWall + 0.5f * radius; }
    float InnerRight() const { return RightWall - 0.5f * radius; }
};
