/*
 * Turns fill events into a rising water image. UpdateBottleStatus finds the lantern of a colour
 * and runs FillLantern on the play's controller, so the fill goes on over later frames and stops
 * with the controller's routines. Both the forced and the gradual fill end in LightUp, which
 * decides whether the lantern glows.
 */
#include "gameplay/LanternFilling.h"

#include <algorithm>

#include "board/SoundCues.h"
#include "gameplay/GameplaySceneRefs.h"
#include "gameplay/IBottle.h"
#include "gameplay/IPlayControl.h"
#include "gameplay/LanternKinds.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"

void LanternFilling::UpdateBottleStatus(int bubbleType, bool isForced) {
    IBottle* bottles = m_scene.bottles.get();
    const LanternKind* kind = LanternKinds::ByColour(bubbleType);
    if (bottles && kind && kind->LevelFill() > 0) {
        m_play.RunRoutine(FillLantern(bottles->Water(kind->type), kind->LevelFill(), bottles->Player(kind->type),
                                      kind->ActiveAnim(), isForced),
                          "FillLantern");
    }
    SoundCues::Play(SoundCue::LanternFill);
}

void LanternFilling::PopLanternFill(int colourId, Vector3 position) {
    if (IBottle* bottles = m_scene.bottles.get()) bottles->PopLanternFill(colourId, position);
}

void LanternFilling::LightUp(Image& water, Animator* anim, const std::string& animationName) {
    // The test is on the final level, not on a crossing: a fill that goes from 0.96 to 0.98 plays
    // the animation and sound again.
    if (water.fillAmount < LanternKinds::GLOW) return;
    if (anim) anim->Play(animationName);
    SoundCues::Play(SoundCue::LanternFull);
}

// The references and the name are taken by value because the routine outlives the call that
// started it.
Routine LanternFilling::FillLantern(Ref<Image> water, float fill, Ref<Animator> anim, std::string animationName,
                                    bool isForced) {
    if (!water || water->fillAmount >= 1) co_return;
    if (isForced) {
        water->fillAmount = 1;
        LightUp(*water, anim.get(), animationName);
        co_return;
    }
    float speed = SLOW_STEP, sum = 0;
    // The step is added while sum has not passed fill, so the rise ends just above it: 0.012 takes
    // three steps and adds 0.015. Each run keeps its own sum, so overlapping fills of one lantern
    // add up.
    while (sum <= fill) {
        water->fillAmount = std::min(1.0f, water->fillAmount + speed);  // the image stops at 1
        sum += speed;
        if (water->fillAmount > FAST_FROM) speed = FAST_STEP;
        co_await NextFrame();
        // The image can go away while the routine is suspended, so it is tested again before each
        // further use.
        if (!water) co_return;
    }
    LightUp(*water, anim.get(), animationName);
}
