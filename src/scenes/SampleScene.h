#pragma once
#include <functional>
#include <string>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class BubbleDropper;
class GameObject;
class SceneManager;
class Transform;

/// A scene that shows what the engine does, built in code: a background that covers any
/// window, atlas sprites, world text, a rig with a looping clip, an animated eagle, a bubble
/// moved by a routine, bubbles falling under physics onto a static shelf and a button that
/// drops a handful more. Escape quits.
class SampleScene {
public:
    static constexpr const char* kName = "SampleScene";
    static constexpr int kBuildIndex = 90;  // a showcase, off the game's road
    /// Centre of the free band near the bottom, in reference pixels of a 480 x 800 canvas,
    /// where the drop button sits.
    static constexpr Vector2 kButtonSpot{240, 225};

    /// Registers the scene; `overlay`, when given, runs after the scene is built each time it
    /// loads and adds what sits on top of it.
    static void Register(SceneManager& scenes, std::function<void()> overlay = {});
    /// Creates the scene's objects in the current scene.
    static void Build();

private:
    static void AddCamera();
    static void AddBackground();
    static void AddTitle();
    static void AddBoard();
    static void AddPulsingBubble();
    static void AddEagle();
    static void AddTrappedKit();
    static BubbleDropper* AddShelfAndDropper();
    static void AddThrower();
    static void AddDropButton(BubbleDropper* dropper);
    static GameObject* AddSprite(const std::string& name, const std::string& sprite, Vector3 position,
                                 int sortingOrder, Transform* parent = nullptr);
    static GameObject* AddText(const std::string& name, const std::string& text, Vector3 position,
                               float characterSize);
};
