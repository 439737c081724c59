#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

class Animator;

/// The lead eagle of the dragon blast: it sends the four eagles off and removes them. The
/// flight itself is the eagles' animation ("fly"); the two positions are not read by it.
class BirdFly : public Behaviour<BirdFly> {
public:
    /// The last eagle made.
    static inline BirdFly* instance = nullptr;

    bool checkFly = false;
    Vector3 startPos{3.9f, 1.11f, 0};
    Vector3 endPos{-3.14f, 0.09f, 0};

    void Awake() override;
    void OnDestroy() override;

    /// Sets "fly" on this eagle and on the other three of the scene's effects.
    void FlyGo();
    /// Destroys this eagle and the other three.
    void disableGo();

private:
    Animator* animator() const;
};
