#pragma once
#include <string>

#include "gameplay/IBottle.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Animator;
class GameplayController;
class IBoosterManager;
class Image;
struct LanternKind;

/// The four lanterns beside the launcher: shown for the level, filled by the play, emptied by
/// a lantern-drain bubble, and tapped to load their element into the bubble about to be shot.
/// A tap on a lantern that is not full offers its fill for coins instead.
class Bottle : public Behaviour<Bottle, IBottle> {
public:
    /// The level in which the tutorial step for a full lantern was shown, and whether it was.
    static inline int lastLevel = 0;
    static inline bool isShowed = false;

    static constexpr float USE_GLOW_TIME = 0.45f, USE_FLIGHT_TIME = 1.3f, USE_LOAD_TIME = 1.05f,
                           TUTORIAL_DELAY = 0.4f;
    static constexpr float FILL_BURST_TIME = 0.3f, FILL_FLIGHT_TIME = 1.3f, PARTICLE_LINGER = 0.5f;
    static constexpr float DRAIN_TIME = 1.5f, RESET_STEP = 0.02f, RESET_WAIT = 0.02f;

    ObjectRef bottleRed, bottleBlue, bottleGreen, bottleYellow;
    Ref<Animator> redAnim, blueAnim, greenAnim, yellowAnim;
    Ref<Image> redWater, blueWater, greenWater, yellowWater;
    ObjectRef redEffect, blueEffect, greenEffect, yellowEffect;
    ObjectRef ParticleRed, ParticleBlue, ParticleGreen, ParticleYellow;
    ObjectRef RedDrainExplosion, BlueDrainExplosion, GreenDrainExplosion, YellowDrainExplosion;
    ObjectRef lastEffect;
    Ref<GameplayController> gamePlayController;
    Ref<IBoosterManager> booster;
    Ref<Image> BoosterIcon;

    /// The fields of one lantern, so that code filling or reading the four does it alike.
    struct LanternFields {
        ObjectRef Bottle::*bottle;
        Ref<Animator> Bottle::*anim;
        Ref<Image> Bottle::*water;
        ObjectRef Bottle::*effect;
        ObjectRef Bottle::*particle;
        ObjectRef Bottle::*drain;
    };
    static const LanternFields& FieldsOf(const LanternKind& kind);

    // IBottle
    void ShowBottles() override;
    void AppearBottles() override;
    void UpdateBottleStatus(int id, bool forced) override;
    void DrainLanterns() override;
    void PopLanternFill(int colourId, Vector3 position) override;
    void UseBottle(int type) override;
    bool IsInPlay(int type) const override;
    bool CheckValid(int type) override;
    float Fill(int type) const override;
    GameObject* Button(int type) const override;
    Image* Water(int type) const override;
    Animator* Player(int type) const override;

    /// The timed use of one full lantern on the loaded bubble.
    Routine UseBottleInside(ObjectRef obj, int ID, Ref<Animator> anim, ObjectRef light, Ref<Image> water,
                            ObjectRef particle, std::string deactive);
    /// Empties the water image by 0.02 every 0.02 s.
    Routine Reset(Ref<Image> water);
    /// The lantern-fill bubble's burst at the position and its particle's flight to the lantern.
    Routine PopLanternFill(int ID, Vector3 Pos, ObjectRef effect);
    /// A copy of the colour's particle at the position, flying to its lantern; null without one.
    GameObject* GetParticle(int ID, Vector3 Pos);
    /// One lantern's drain: its explosion, its deactivate animation and the emptying.
    Routine DrainLantern(ObjectRef explosion, Ref<Animator> anim, Ref<Image> water, std::string deactive);

private:
    /// The objects of one lantern.
    struct Parts {
        GameObject* bottle = nullptr;
        Animator* anim = nullptr;
        Image* water = nullptr;
        GameObject* effect = nullptr;
        GameObject* particle = nullptr;
        GameObject* drain = nullptr;
    };
    Parts PartsOf(const LanternKind& kind) const;
    /// The lantern's parts by tap type; all null for a type that names no lantern.
    Parts PartsOfType(int type) const;
    bool Refuses() const;
    void OfferFill(const LanternKind& kind);
    void StartUse(const LanternKind& kind);
    Routine AskForFullLanternTutorial();
};
