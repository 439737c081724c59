#pragma once

/// Small settings kept for callers: the master volume of all sound, and two calls that have
/// nothing to do in this game.
class GameSetting {
public:
    /// Master volume of effects and music together, 0..1.
    void SetVolume(float f);
    void DisableOutOfBound() {}
    void ShowPlayPopup(int level, int star, int hiscore) {
        (void)level;
        (void)star;
        (void)hiscore;
    }
};
