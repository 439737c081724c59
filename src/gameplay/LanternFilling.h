#pragma once
#include <string>

#include "gameplay/PlayUnit.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

class Animator;
class Image;

/// The play's side of the lanterns: a cleared group or a popped lantern-fill bubble fills the
/// lantern of its colour, frame by frame, on the scene's lanterns (`IBottle`). The content of
/// a lantern is its water image's fill; this unit keeps no state of its own.
class LanternFilling : private PlayUnit {
public:
    LanternFilling(IPlayControl& play, const GameplaySceneRefs& scene, BoardHost& host) : PlayUnit(play, scene, host) {}

    /// One fill event for the lantern that bubbles of that colour fill; any other colour
    /// only plays the fill sound.
    void UpdateBottleStatus(int bubbleType, bool isForced);
    /// A lantern-fill bubble of that colour popped at the world position.
    void PopLanternFill(int colourId, Vector3 position);

    /// Adds the level's amount to the water image in steps of 0.005 per frame (0.01 above 0.8),
    /// or fills it at once when forced; lights the active animation when it ends at 0.95 or
    /// more. A lantern already full is left as it is.
    static Routine FillLantern(Ref<Image> water, float fill, Ref<Animator> anim, std::string animationName,
                               bool isForced);

    static constexpr float SLOW_STEP = 0.005f, FAST_STEP = 0.01f, FAST_FROM = 0.8f;

private:
    static void LightUp(Image& water, Animator* anim, const std::string& animationName);
};
