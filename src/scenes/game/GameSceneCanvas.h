#pragma once
#include <string>

#include "platform/core/Vector2.h"

class BoosterManager;
class GameObject;
class GameplayController;
class GameSceneController;
class SpriteRenderer;
class Transform;
struct GameSceneLayout;

/// The game scene's screen canvas, drawn over the world: the pause button, the ready-go and
/// ten-moves-left notices, the finish banner, the fade cover, the booster bar and the lanterns in
/// their places. Positions are the layout's canvas pixels.
class GameSceneCanvas {
public:
    /// Builds the canvas and fills the references of the controller and of the scene controller;
    /// returns the booster bar. `launcher` is the launcher's sprite, which super swap changes.
    static BoosterManager* Build(const GameSceneLayout& layout, GameplayController& c, GameSceneController& scene,
                                 SpriteRenderer* launcher);

private:
    static GameObject* Node(const std::string& name, Transform& parent, const GameSceneLayout& layout, Vector2 at);
    static GameObject* Picture(const std::string& name, const std::string& sprite, Transform& parent);
    static void AddNotices(const GameSceneLayout& layout, Transform& canvas, GameplayController& c);
    static void AddFinishBanner(const GameSceneLayout& layout, Transform& canvas, GameplayController& c);
    static void AddPauseButton(const GameSceneLayout& layout, Transform& canvas, GameSceneController& scene);
    static BoosterManager* AddPlaces(const GameSceneLayout& layout, Transform& canvas, GameplayController& c,
                                     SpriteRenderer* launcher);
    static void AddFade(Transform& canvas, GameSceneController& scene);
};
