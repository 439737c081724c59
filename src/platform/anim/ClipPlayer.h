#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Ref.h"
#include "platform/render/Graphic.h"

/// Plays one clip on an object tree: keeps the time, wraps or holds at the end, collects the
/// events passed and writes the sampled pose. Shared by Animator and SkeletonAnimation.
class ClipPlayer {
public:
    /// Finds the object a track path names below the root; null when there is none.
    using Resolver = std::function<GameObject*(GameObject* root, const std::string& path)>;

    /// Starts `clip` (a state of `controller`, kept alive while playing) at `seconds`, resolving
    /// every track's target below `root` once, and writes the pose at that time at once.
    /// Unresolved targets are logged once per controller, state and path.
    void Start(std::shared_ptr<const AnimatorController> controller, const AnimClip& clip, GameObject* root,
               float seconds, bool loop, const Resolver& resolve = {});
    /// Forgets the clip; the pose stays as it was.
    void Clear();
    /// Advances by `dt` seconds (0 or less holds everything), writes the pose and returns the
    /// names of the events whose time was passed, in order. Nothing happens once finished.
    std::vector<std::string> Advance(float dt);
    /// Calls the handler with each event in turn; stops when a call starts another clip.
    void Notify(const std::vector<std::string>& events, const std::function<void(const std::string&)>& handler) const;
    /// Writes the pose at the current time.
    void Apply() const;

    const AnimClip* clip() const { return m_clip; }
    const std::shared_ptr<const AnimatorController>& controller() const { return m_controller; }
    /// Seconds into the current cycle.
    float time() const { return m_time; }
    /// Completed cycles plus the fraction of the current one (a non-looping clip stops at 1).
    float normalizedTime() const;
    bool loop() const { return m_loop; }
    /// True once a non-looping clip has reached its end (it then holds its last frame).
    bool finished() const { return m_finished; }
    /// Changes every Start, so a caller can tell that an event handler switched clips.
    unsigned generation() const { return m_generation; }

private:
    struct Target {
        ObjectRef object;
        Ref<Graphic> graphic;
    };
    std::shared_ptr<const AnimatorController> m_controller;
    const AnimClip* m_clip = nullptr;
    std::vector<Target> m_targets;  // one per track of the clip
    float m_time = 0;
    int m_cycles = 0;
    bool m_loop = false;
    bool m_finished = false;
    unsigned m_generation = 0;

    void Resolve(GameObject* root, const Resolver& resolve);
    void ReportTarget(const AnimTrack& track, const std::string& problem, const char* kind) const;
    void CollectEvents(float from, float to, bool includeEnd, std::vector<std::string>& out) const;
    static void ApplyTrack(const AnimTrack& track, const Target& target, float time);
    static void ApplyHeld(const AnimTrack& track, GameObject& obj, Graphic* g, const AnimValue& value);
};
