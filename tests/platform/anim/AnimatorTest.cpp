/*
 * Exercises Animator through its public calls on a small crate hierarchy, stepping the engine by
 * whole frames and comparing pose, state name, normalized time and logged errors with expected
 * values. MakeCrate builds the hierarchy and leaves pointers to its objects in the fixture; the
 * tests then play states or set parameters, run frames and read those objects back. Expected times
 * rest on sixty frames to a second, so 15 frames are 0.25 s. They also rest on the state lengths
 * and keys in the named controller files, so a change to that data shifts the numbers here.
 */
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/anim/AnimTestSupport.h"

namespace {

class AnimatorTest : public AnimTest {
protected:
    // The animator is added before the children exist, as scene builders do.
    Animator* MakeCrate(const std::string& controller = "crate") {
        // A further call overwrites all four pointers, so a test with several crates reaches only
        // the newest one through them and keeps the earlier animators in locals.
        crate = GameObject::Create("crate");
        Animator* animator = crate->AddComponent<Animator>(controller);
        // The nesting gives the track paths: the lid is reached as 'lid', the latch as 'lid/latch'
        // and the glow as 'glow'.
        lid = GameObject::Create("lid", &crate->transform());
        latch = GameObject::Create("latch", &lid->transform())->AddComponent<TestGraphic>();
        glow = GameObject::Create("glow", &crate->transform())->AddComponent<TestGraphic>();
        return animator;
    }
    GameObject* crate = nullptr;
    GameObject* lid = nullptr;
    TestGraphic* latch = nullptr;
    TestGraphic* glow = nullptr;
};

TEST_F(AnimatorTest, DefaultStateLoopsAndWrapsAtItsLength) {
    Animator* animator = MakeCrate();
    EXPECT_EQ(animator->currentStateName(), "");  // the default starts with the first frame
    struct Step {
        int frames;
        float rotation;
        float normalized;
    };
    // idle: rotation 0 -> 10 -> 0 over 1 s, looping.
    const std::vector<Step> steps = {{15, 5, 0.25f}, {15, 10, 0.5f}, {30, 0, 1.0f}, {15, 5, 1.25f}, {45, 0, 2.0f}};
    // The frame counts add up: after 15, 30, 60, 75 and 120 frames the one-second state has run
    // 0.25, 0.5, 1, 1.25 and 2 cycles. Normalized time keeps counting whole cycles while the pose
    // uses only the fraction, so 1.25 shows the same rotation of 5 as 0.25.
    for (const Step& s : steps) {
        engine.RunFrames(s.frames);
        EXPECT_EQ(animator->currentStateName(), "idle");
        EXPECT_NEAR(crate->transform().localRotation, s.rotation, 1e-3f);
        EXPECT_NEAR(animator->currentStateNormalizedTime(), s.normalized, 1e-4f);
    }
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AnimatorTest, StateDrivesPositionScaleColourSpriteAndActiveOfNamedChildren) {
    Animator* animator = MakeCrate();
    // One frame lets the default state begin, so the Play below replaces a running state.
    engine.Frame();
    animator->Play("open");  // writes the first frame at once
    EXPECT_FALSE(glow->gameObject()->activeSelf());
    EXPECT_EQ(latch->spriteName(), "latch_closed");
    EXPECT_NEAR(lid->transform().localScale.x, 1, 1e-5f);

    engine.RunFrames(15);  // 0.25 s of 0.5 s
    const Transform& t = lid->transform();
    // Half of the state has passed, so the lid stands midway between y 0 and its final y 2.
    EXPECT_NEAR(t.localPosition.y, 1.0f, 1e-3f);
    EXPECT_NEAR(t.localScale.x, 1.5f, 1e-3f);
    EXPECT_NEAR(t.localScale.y, 2.0f, 1e-3f);
    EXPECT_NEAR(latch->color.g, 0.5f, 1e-3f);
    EXPECT_NEAR(latch->color.a, 0.75f, 1e-3f);
    // A sprite name or an active flag cannot be blended; it switches at a key, and by 0.25 s both
    // have changed from the values seen right after Play.
    EXPECT_EQ(latch->spriteName(), "latch_open");
    EXPECT_TRUE(glow->gameObject()->activeSelf());
    EXPECT_NEAR(glow->color.a, 0.5f, 1e-3f);  // eased: smoothstep(0.5)
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AnimatorTest, NonLoopingStateHoldsItsLastFrameThenPlaysNext) {
    Animator* animator = MakeCrate();
    animator->Play("open");
    int frames = 0;
    // The cap of 60 frames, twice what 0.5 s needs, ends the loop even if the state never reaches
    // its end.
    while (animator->currentStateNormalizedTime() < 1 && frames < 60) {
        engine.Frame();
        ++frames;
    }
    // 0.5 s is 30 frames; rounding in the summed frame times may move the crossing into the 31st.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
    EXPECT_EQ(animator->currentStateName(), "open");  // the last frame is shown for a frame
    // Equality is exact, so the end of the state has to give the last key's own value and not an
    // interpolation that comes near it.
    EXPECT_EQ(lid->transform().localPosition.y, 2.0f);
    EXPECT_EQ(lid->transform().localScale.y, 3.0f);
    engine.Frame();
    EXPECT_EQ(animator->currentStateName(), "opened");

    animator->Play("shake");  // no next: it holds for good
    engine.RunFrames(40);
    EXPECT_EQ(animator->currentStateName(), "shake");
    // Holding the last pose counts as not playing, although the state keeps its name.
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_NEAR(crate->transform().localPosition.x, 0.1f, 1e-5f);
}

TEST_F(AnimatorTest, ParametersFireTheControllersTransitions) {
    Animator* animator = MakeCrate();
    engine.Frame();
    // One row is an action, its argument and the state expected right after it. The value is a
    // flag for the bool, a level for the integer and a frame count for "frames"; the trigger
    // ignores it.
    struct Step {
        const char* action;
        int value;
        const char* expectedState;
    };
    // Each row starts from what the rows before it left behind, so their order matters. Setting
    // open to false during shake leads to idle although open was already false: the call counts,
    // not a change of value. Level is still 2 at that point, yet idle stays, so a parameter acts
    // when it is set and not later. The poke sent during shake is not kept for idle either.
    const std::vector<Step> steps = {
        {"bool open", 1, "open"},    {"frames", 10, "open"},  // setting it again does not restart
        {"bool open", 1, "open"},    {"bool open", 0, "idle"},
        {"int level", 1, "idle"},    {"int level", 2, "shake"},
        {"trigger poke", 0, "shake"},  // only from idle
        {"bool open", 0, "idle"},    {"trigger poke", 0, "shake"},
    };
    for (const Step& s : steps) {
        const std::string action = s.action;
        if (action == "bool open") animator->SetBool("open", s.value != 0);
        if (action == "int level") animator->SetInteger("level", s.value);
        if (action == "trigger poke") animator->SetTrigger("poke");
        if (action == "frames") engine.RunFrames(s.value);
        // Apart from the "frames" row no frame runs between the action and this check, so a
        // transition has to take effect inside the setter call.
        EXPECT_EQ(animator->currentStateName(), s.expectedState) << action << " " << s.value;
    }
    EXPECT_FALSE(animator->GetBool("open"));
    EXPECT_EQ(animator->GetInteger("level"), 2);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AnimatorTest, RepeatedSetDoesNotRestartTheState) {
    Animator* animator = MakeCrate();
    animator->SetBool("open", true);
    engine.RunFrames(10);
    const float before = animator->currentStateNormalizedTime();
    animator->SetBool("open", true);
    // No frame runs between the two readings, so they can be compared exactly. An explicit Play of
    // the same state, unlike the repeated setter, does go back to 0.
    EXPECT_EQ(animator->currentStateNormalizedTime(), before);
    animator->Play("open");
    EXPECT_EQ(animator->currentStateNormalizedTime(), 0);
}

TEST_F(AnimatorTest, TimeScaleZeroSpeedZeroAndDisablingFreezeIt) {
    enum class Freeze { TimeScale, Speed, Disable };
    for (Freeze freeze : {Freeze::TimeScale, Freeze::Speed, Freeze::Disable}) {
        // Each pass needs its own crate, because the one before ends with a speed of 2 and a state
        // that has moved on.
        Animator* animator = MakeCrate();
        engine.RunFrames(10);
        const float rotation = crate->transform().localRotation;
        const float time = animator->currentStateNormalizedTime();
        if (freeze == Freeze::TimeScale) Time::SetTimeScale(0);
        if (freeze == Freeze::Speed) animator->speed = 0;
        if (freeze == Freeze::Disable) animator->SetEnabled(false);
        engine.RunFrames(30);
        EXPECT_EQ(crate->transform().localRotation, rotation);
        EXPECT_EQ(animator->currentStateNormalizedTime(), time);
        // All three controls are put back whichever was used. The time scale is shared by
        // everything that runs, so leaving it at 0 would also freeze the next pass.
        Time::SetTimeScale(1);
        animator->speed = 2;  // and a faster rate counts double
        animator->SetEnabled(true);
        engine.RunFrames(6);
        // Switched back on, it starts its default state over.
        const float resumedFrom = freeze == Freeze::Disable ? 0 : time;
        // 6 frames are 0.1 s and count as 0.2 s at speed 2, which is 0.2 of the one-second idle
        // state. The first 10 frames gave about 0.167, so a paused animator ends near 0.367 and
        // one that was disabled at 0.2.
        EXPECT_NEAR(animator->currentStateNormalizedTime(), resumedFrom + 0.2f, 1e-4f);
        GameObject::Destroy(crate);
        engine.Frame();
    }
}

TEST_F(AnimatorTest, UnscaledTimeKeepsPlayingWhileTheGameIsPaused) {
    Animator* animator = MakeCrate();
    animator->unscaledTime = true;
    Time::SetTimeScale(0);
    // All 15 frames run while scaled time stands still, so the 0.25 reached below can come only
    // from unscaled time.
    engine.RunFrames(15);
    Time::SetTimeScale(1);
    EXPECT_NEAR(animator->currentStateNormalizedTime(), 0.25f, 1e-4f);
    EXPECT_NEAR(crate->transform().localRotation, 5, 1e-3f);
}

TEST_F(AnimatorTest, ReactivatedObjectStartsOverFromTheDefaultState) {
    Animator* animator = MakeCrate();
    engine.RunFrames(5);
    animator->Play("open");
    engine.RunFrames(5);
    crate->SetActive(false);
    engine.RunFrames(3);
    crate->SetActive(true);
    // No frame has run since the object was switched on, so the default state has to be current by
    // the time SetActive returns. A newly added animator differs: its state name stays empty until
    // the first frame.
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_NEAR(animator->currentStateNormalizedTime(), 0, 1e-4f);
    animator->Play("open");  // a state played right after switching on still wins
    EXPECT_EQ(animator->currentStateName(), "open");
}

TEST_F(AnimatorTest, UnknownStateIsLoggedOnceAndTheCurrentStateGoesOn) {
    Animator* first = MakeCrate();
    engine.Frame();
    first->Play("nope");
    first->Play("nope");
    Animator* second = MakeCrate();
    second->Play("nope");
    // Three failed calls on two animators give one error, so repeats are held back per controller
    // and state name, not per animator.
    EXPECT_EQ(ErrorsWith({"crate.json", "nope"}), 1);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_EQ(first->currentStateName(), "idle");
    EXPECT_TRUE(first->HasState("open"));
    EXPECT_FALSE(first->HasState("nope"));
}

TEST_F(AnimatorTest, AMissingTargetIsLoggedOnceAndTheOtherTracksStillPlay) {
    Animator* animator = MakeCrate();
    GameObject::Destroy(glow->gameObject());
    GameObject::Destroy(latch->gameObject());
    // The replacement has the old name and parent, so the path resolves but leads to an object
    // without a Graphic. That is a different error from glow's, whose path leads to nothing.
    GameObject::Create("latch", &lid->transform());  // found, but nothing drawn on it
    engine.Frame();
    animator->Play("open");
    engine.RunFrames(15);
    // Playing the state again meets the same two missing targets, and the counts of 1 below
    // require that they are not reported twice. The restart also makes the last 15 frames count
    // from 0, hence a lid at y 1 and not at its end of 2.
    animator->Play("open");
    engine.RunFrames(15);
    EXPECT_EQ(ErrorsWith({"crate.json", "state 'open'", "'glow'", "no object"}), 1);
    EXPECT_EQ(ErrorsWith({"crate.json", "state 'open'", "'lid/latch'", "no Graphic"}), 1);
    EXPECT_EQ(Log::ErrorCount(), 2);
    EXPECT_NEAR(lid->transform().localPosition.y, 1.0f, 1e-3f);
}

TEST_F(AnimatorTest, BrokenFilesAreLoggedWithFileAndPlaceAndNeverCrash) {
    Animator* broken = MakeCrate("broken");
    Animator* alsoBroken = MakeCrate("broken");
    Animator* missing = MakeCrate("absent");
    Animator* badKeys = MakeCrate("badkeys");
    engine.RunFrames(30);
    // Animators without a usable controller still accept Play and SetBool; the calls have no
    // effect and IsPlaying stays false.
    broken->Play("idle");
    broken->SetBool("open", true);
    missing->Play("idle");
    EXPECT_FALSE(broken->IsPlaying());
    EXPECT_FALSE(alsoBroken->IsPlaying());
    EXPECT_FALSE(missing->IsPlaying());
    EXPECT_EQ(ErrorsWith({"broken.json", "not valid JSON"}), 1);  // read once for both animators
    EXPECT_EQ(ErrorsWith({"absent.json", "cannot read"}), 1);
    // Each row holds the pieces looked for in one error: the file, the place inside it and the
    // offending name or value. A count of exactly one also rules out a second report of the same
    // problem.
    const std::vector<std::vector<std::string>> expected = {
        {"badkeys.json", "state 'wobble'", "tracks[0]", "keys[1]", "rotation"},
        {"badkeys.json", "state 'wobble'", "tracks[0]", "keys[3]", "must not go back"},
        {"badkeys.json", "state 'wobble'", "tracks[0]", "keys[4]", "bouncy"},
        {"badkeys.json", "state 'wobble'", "tracks[1]", "unknown prop 'glow'"},
        {"badkeys.json", "state 'wobble'", "tracks[2]", "keys[0]", "scale"},
        {"badkeys.json", "state 'wobble'", "next state 'ghost'"},
        {"badkeys.json", "state 'hollow'"},
        {"badkeys.json", "transitions[0]", "'missing'"},
        {"badkeys.json", "'nowhere'"},
    };
    for (const auto& pieces : expected) EXPECT_EQ(ErrorsWith(pieces), 1) << pieces.back();
    // What was sound still plays: keys 0 and 2 of the rotation track.
    EXPECT_EQ(badKeys->currentStateName(), "wobble");
    EXPECT_NEAR(badKeys->gameObject()->transform().localRotation, 10, 1e-3f);
}

TEST_F(AnimatorTest, EventsFireInOrderWhenTheirTimePasses) {
    Animator* animator = MakeCrate();
    std::vector<std::string> heard;
    // The handler notes which state is current during delivery, so an event that came after its
    // state was left would show the wrong name.
    animator->onEvent = [&](const std::string& e) { heard.push_back(e + "@" + animator->currentStateName()); };
    engine.RunFrames(160);  // 2.67 s: idle ticks at 0.5 s of each cycle
    // Ticks fall at 0.5, 1.5 and 2.5 s, and the next would come at 3.5 s, after the run has ended.
    EXPECT_EQ(heard, (std::vector<std::string>{"tick@idle", "tick@idle", "tick@idle"}));
    heard.clear();
    animator->Play("open");
    engine.RunFrames(40);
    // 40 frames are 0.67 s, so the 0.5 s state has ended and its successor may be current by now.
    // The event at the very end must still be delivered under the name open, before the switch.
    EXPECT_EQ(heard, (std::vector<std::string>{"creak@open", "opened@open"}));
}

TEST_F(AnimatorTest, AHandlerThatSwitchesStatesStopsTheOldStatesEvents) {
    Animator* animator = MakeCrate();
    std::vector<std::string> heard;
    // Play is called from inside event delivery, while the animator is still working through the
    // events that one frame has passed.
    animator->onEvent = [&](const std::string& e) {
        heard.push_back(e);
        if (e == "creak") animator->Play("shake");
    };
    animator->Play("open", 0.4f);  // 0.2 s in: creak (0.25) and opened (0.5) both lie ahead
    animator->speed = 100;         // one frame passes both
    // At speed 100 one frame advances about 1.67 s, far beyond the 0.5 s state. The event opened
    // is passed in the same step, but belongs to a state that the handler has already left, so it
    // must not be heard.
    engine.Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"creak"});
    EXPECT_EQ(animator->currentStateName(), "shake");
}

TEST_F(AnimatorTest, AnInstantiatedCopyAnimatesItsOwnChildren) {
    MakeCrate();
    crate->AddComponent<Animator>();  // a second, idle animator must not disturb the copy either
    GameObject* copy = GameObject::Instantiate(crate);
    // The crate carries two animators, and this lookup has to return the copy of the first one,
    // since only that has a controller with the state open.
    auto* copyAnimator = copy->GetComponent<Animator>();
    ASSERT_NE(copyAnimator, nullptr);
    engine.Frame();
    copyAnimator->Play("open");
    engine.RunFrames(15);
    // Both lids are read: an animator still tied to the source hierarchy would move the original's
    // lid and leave the copy's at 0.
    EXPECT_NEAR(copy->transform().Find("lid")->localPosition.y, 1.0f, 1e-3f);
    EXPECT_EQ(lid->transform().localPosition.y, 0);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
