#pragma once

/// The ways out of the game scene, each a full scene load so the menus start closed on the next
/// entry: the map (puzzle mode), the home scene (endless mode) and a restart through the
/// transition scene.
class GameSceneExits {
public:
    /// Resets the map state and leaves: puzzle mode to the map, its touch input on and its
    /// return counter raised; endless mode to the home scene with the banner hidden.
    static void Leave();
    /// Queues the play dialog of the level after the current one for the map (capped at the
    /// map's last level) and sets the lanterns' level memory; puzzle mode only.
    static void QueueNextLevel();
    /// The same level again, through the loading screen.
    static void Restart();

private:
    /// Loads the scene; a scene set without it (a test of the play alone) starts the play again.
    static void Load(const char* name);
};
