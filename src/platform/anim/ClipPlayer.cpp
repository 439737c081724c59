/*
 * Keeps the position within one clip, works out which events each step passes and writes the
 * sampled values to the scene. Start looks up each track's object once and stores it in m_targets
 * at the track's own index, so later frames search nothing. Advance returns event names instead of
 * calling handlers; the caller hands them to Notify once the pose is written. Start and Clear both
 * raise m_generation, which tells Notify that a handler has replaced the clip.
 */
#include "platform/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimLibrary.h"
#include "platform/core/Mathf.h"

namespace {
bool NeedsGraphic(AnimProp prop) {
    return prop == AnimProp::Color || prop == AnimProp::Alpha || prop == AnimProp::Sprite;
}

GameObject* FindByPath(GameObject* root, const std::string& path) {
    // An empty path animates the root itself.
    if (path.empty()) return root;
    Transform* t = root->transform().Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void ClipPlayer::Start(std::shared_ptr<const AnimatorController> controller, const AnimClip& clip, GameObject* root,
                       float seconds, bool loop, const Resolver& resolve) {
    m_controller = std::move(controller);
    // A bare pointer into the controller's states; the shared pointer stored above keeps it valid.
    m_clip = &clip;
    // A clip of length 0 must not loop: the wrapping loop in Advance would never use up its
    // remaining time.
    m_loop = loop && clip.length > 0;
    m_cycles = 0;
    // For a 2 s clip, a start at 5 s becomes 1 s when looping and 2 s otherwise.
    m_time = m_loop ? Mathf::Repeat(seconds, clip.length) : Mathf::Clamp(seconds, 0, clip.length);
    // Starting at 0 never counts as finished, even for a clip of length 0, so its first Advance
    // still collects the events at time 0.
    m_finished = !m_loop && m_time >= clip.length && seconds > 0;
    ++m_generation;
    Resolve(root, resolve);
    Apply();
}

void ClipPlayer::Clear() {
    m_controller.reset();
    m_clip = nullptr;
    m_targets.clear();
    m_time = 0;
    m_cycles = 0;
    m_finished = false;
    ++m_generation;
}

void ClipPlayer::Resolve(GameObject* root, const Resolver& resolve) {
    // Unresolved tracks keep an empty entry, because Apply pairs targets and tracks by index.
    m_targets.assign(m_clip->tracks.size(), Target{});
    for (size_t i = 0; i < m_clip->tracks.size(); ++i) {
        const AnimTrack& track = m_clip->tracks[i];
        GameObject* obj = resolve ? resolve(root, track.path) : FindByPath(root, track.path);
        if (obj) m_targets[i].object = obj;
        if (obj && NeedsGraphic(track.prop)) m_targets[i].graphic = obj->GetComponent<Graphic>();
        if (!obj) ReportTarget(track, "no object '" + track.path + "' below '" + root->name + "'", "");
        else if (NeedsGraphic(track.prop) && !m_targets[i].graphic)
            ReportTarget(track, "'" + obj->name + "' has no Graphic component", "|graphic");
    }
}

void ClipPlayer::ReportTarget(const AnimTrack& track, const std::string& problem, const char* kind) const {
    const std::string file = m_controller ? m_controller->file : std::string("(no controller)");
    // The key leaves out the property, so several tracks on one missing path give a single
    // message. The suffix in kind keeps a missing Graphic apart from a missing object.
    AnimLibrary::LogErrorOnce(file + "|" + m_clip->name + "|" + track.path + kind,
                              "Animation: " + file + ": state '" + m_clip->name + "' track '" + track.path + "' " +
                                  AnimTrack::PropName(track.prop) + ": " + problem);
}

float ClipPlayer::normalizedTime() const {
    if (!m_clip) return 0;
    if (m_clip->length <= 0) return 1;
    // Three completed cycles and 0.5 s into a 2 s clip give 3.25.
    return static_cast<float>(m_cycles) + m_time / m_clip->length;
}

std::vector<std::string> ClipPlayer::Advance(float dt) {
    std::vector<std::string> events;
    // A finished clip returns before Apply, so its held pose is not written again.
    if (!m_clip || m_finished || dt <= 0) return events;
    const float length = m_clip->length;
    float remaining = dt;
    if (!m_loop) {
        const float end = std::min(length, m_time + remaining);
        // At 0.9 s of a 1 s clip, a step of 0.3 finishes it: the time stops at 1 and events from
        // 0.9 through 1 are collected.
        m_finished = m_time + remaining >= length;
        CollectEvents(m_time, end, m_finished, events);
        m_time = end;
    }
    // A huge step plays at most a few whole cycles: the ones beyond only repeat the same events.
    if (m_loop && remaining > 4 * length) {
        // With a length of 1 and a step of 10.5, 6 cycles are only counted and 4.5 s are left to
        // play.
        const float skipped = std::floor(remaining / length) - 4;
        m_cycles += static_cast<int>(skipped);
        remaining -= skipped * length;
    }
    while (m_loop && remaining > 0) {
        const float end = m_time + remaining;
        // A step landing exactly on the end takes the wrap below, leaving the time at 0; events at
        // time 0 then come with the next Advance.
        if (end < length) {
            CollectEvents(m_time, end, false, events);
            m_time = end;
            break;
        }
        CollectEvents(m_time, length, true, events);
        remaining = end - length;
        m_time = 0;
        ++m_cycles;
    }
    // Written once per call, after any wraps, so poses passed on the way are not shown.
    Apply();
    return events;
}

void ClipPlayer::Notify(const std::vector<std::string>& events,
                        const std::function<void(const std::string&)>& handler) const {
    if (events.empty() || !handler) return;
    const auto call = handler;  // the handler may replace the caller's std::function while it runs
    const unsigned generation = m_generation;
    for (const std::string& e : events) {
        if (m_generation != generation) break;
        call(e);
    }
}

// The range includes from but leaves out to, so consecutive steps report an event once: with steps
// 0 to 0.5 and 0.5 to 1, an event at 0.5 belongs to the second. includeEnd adds the clip's end,
// which no later step would cover.
void ClipPlayer::CollectEvents(float from, float to, bool includeEnd, std::vector<std::string>& out) const {
    for (const AnimEvent& e : m_clip->events)
        if (e.time >= from && (e.time < to || (includeEnd && e.time <= to))) out.push_back(e.name);
}

void ClipPlayer::Apply() const {
    if (!m_clip) return;
    for (size_t i = 0; i < m_targets.size(); ++i) ApplyTrack(m_clip->tracks[i], m_targets[i], m_time);
}

void ClipPlayer::ApplyTrack(const AnimTrack& track, const Target& target, float time) {
    GameObject* obj = target.object.get();
    // The track's object was not found at Start or is gone since; the other tracks still play.
    if (!obj) return;
    // Sampled every frame for every animated part: the stepping properties read their key in
    // place, and the others never copy a sprite name they do not use.
    Transform& t = obj->transform();
    Graphic* g = target.graphic.get();
    if (AnimTrack::IsDiscrete(track.prop)) {
        ApplyHeld(track, *obj, g, track.HeldValue(time));
        return;
    }
    const std::array<float, 4> v = track.SampleNumbers(time);
    switch (track.prop) {
        // Position and scale tracks carry x and y only, so z keeps its value.
        case AnimProp::Position: t.localPosition = {v[0], v[1], t.localPosition.z}; break;
        case AnimProp::Rotation: t.localRotation = v[0]; break;
        case AnimProp::Scale: t.localScale = {v[0], v[1], t.localScale.z}; break;
        case AnimProp::Color: if (g) g->color = Color(v[0], v[1], v[2], v[3]); break;
        case AnimProp::Alpha: if (g) g->color.a = v[0]; break;
        case AnimProp::Sprite:
        case AnimProp::Active: break;
    }
}

void ClipPlayer::ApplyHeld(const AnimTrack& track, GameObject& obj, Graphic* g, const AnimValue& value) {
    if (track.prop == AnimProp::Sprite) {
        if (g && g->spriteName() != value.text) g->SetSpriteName(value.text);
    } else if (track.prop == AnimProp::Active) {
        // The key's number acts as a switch: 0.5 and above shows the object.
        obj.SetActive(value.v[0] >= 0.5f);
    }
}
