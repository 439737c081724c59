#pragma once

class BoosterManager;
class GameObject;
class GameSceneController;
class GameplayController;
class TutorialController;
class Transform;
struct GameSceneLayout;

/// The tutorial's objects in the game scene: the text bubble and its arrow, the picture card
/// with its cat, and the controller that shows them, wired to the play, the booster bar and the
/// pause button. The help draws over the board; the arrows over the help.
class GameSceneTutorial {
public:
    static constexpr int kCanvasOrder = 30;
    static constexpr int kArrowOrder = 60;
    /// The text bubble's size in canvas pixels: room for three lines on the narrowest phone.
    static constexpr float kHelpWidth = 400, kHelpHeight = 132;
    static constexpr float kCardWidth = 360, kCardHeight = 330;

    static TutorialController* Build(const GameSceneLayout& layout, GameplayController& c, GameSceneController& scene,
                                     BoosterManager* bar);

private:
    static void AddHelp(const GameSceneLayout& layout, TutorialController& t);
    static void AddCard(const GameSceneLayout& layout, TutorialController& t);
    static GameObject* WorldCanvas(const char* name, Transform* parent, float width, float height, float scale);
};
