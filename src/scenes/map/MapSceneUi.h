#pragma once

class LevelSelectController;
class Transform;

/// What the map shows over its canvas, on screen canvases: the back button and the star total,
/// the cloud cover of a re-lay, the play dialog, the store, the fade, and the empty place of the
/// level advertising panel that the promotion client fills.
class MapSceneUi {
public:
    static constexpr int kCloudOrder = 5, kHudOrder = 10, kDialogOrder = 20, kFadeOrder = 40;

    static void Build(LevelSelectController& map);

private:
    static void AddHud(LevelSelectController& map);
    static void AddCloudCover(LevelSelectController& map);
    static void AddPlayDialog(LevelSelectController& map);
    static void AddFade(LevelSelectController& map);
};
