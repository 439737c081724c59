/*
 * Runs the states of one controller through a single ClipPlayer. Most entry points first call
 * EnsureController, which compares controllerName with the name last loaded and, when they differ,
 * drops the clip, the state name and the parameters together. States start only through
 * StartState, so m_stateName and the player's clip change as a pair. Update advances the time
 * first and delivers events last, because a handler may call back in and switch the state.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/anim/AnimLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

// The player, parameters and load flags keep their defaults, so the copy loads the controller
// itself and resolves the tracks below its own object rather than the original's.
Animator::Animator(const Animator& other)
    : Behaviour<Animator>(other),
      controllerName(other.controllerName),
      speed(other.speed),
      unscaledTime(other.unscaledTime) {}

void Animator::Awake() { EnsureController(); }

void Animator::Start() {
    EnsureController();
    if (m_stateName.empty()) StartDefault();
}

void Animator::Update() {
    EnsureController();
    const float frame = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float dt = frame * std::max(0.0f, speed);
    // Tested before the handover below, so a frozen animator does not move on to the next state
    // either.
    if (!m_player.clip() || dt <= 0) return;
    if (m_player.finished()) {
        // The last frame has been shown for a frame; the next state takes over from here.
        const std::string next = m_player.clip()->next;
        // With an empty or unknown next, the player stays finished and the last pose holds. After
        // a successful start, the new state receives this frame's whole dt.
        if (next.empty() || !StartState(next, 0)) return;
    }
    m_player.Notify(m_player.Advance(dt), onEvent);
}

void Animator::EnsureController() {
    if (m_loaded && m_loadedName == controllerName) return;
    m_loaded = true;
    // Recorded even when the load yields nothing, so a bad name is not loaded again every frame;
    // only another name or SetController tries again.
    m_loadedName = controllerName;
    m_controller = controllerName.empty() ? nullptr : AnimLibrary::Controller(controllerName);
    // The clip belongs to the old controller, so it goes before anything new starts. ResetParams
    // has to follow the assignment above because it reads the new defaults.
    m_player.Clear();
    m_stateName.clear();
    ResetParams();
    // A controller swapped in by assignment after Start gets its default state like a new one.
    if (started()) StartDefault();
}

void Animator::OnEnable() {
    // The first enable does nothing here; Awake and Start cover it.
    if (!m_wasDisabled) return;
    m_wasDisabled = false;
    EnsureController();
    ResetParams();
    // If the controller has no default state, the earlier state carries on from where it stopped.
    StartDefault();
}

void Animator::ResetParams() {
    m_params.clear();
    if (m_controller)
        for (const auto& p : m_controller->params) m_params[p.first] = p.second.defaultValue;
}

void Animator::SetController(const std::string& name) {
    controllerName = name;
    // Forces a reload even for the name already loaded.
    m_loaded = false;
    EnsureController();
    // EnsureController starts the default state only once the component has started; this covers
    // an earlier call without starting it twice.
    if (m_stateName.empty()) StartDefault();
}

void Animator::StartDefault() {
    if (m_controller && !m_controller->defaultState.empty()) StartState(m_controller->defaultState, 0);
}

void Animator::Play(const std::string& stateName) { Play(stateName, 0); }

void Animator::Play(const std::string& stateName, float normalizedTime) {
    EnsureController();
    const AnimClip* clip = m_controller ? m_controller->FindState(stateName) : nullptr;
    // Half of a 2 s clip starts at 1 s. An unknown state passes 0 and is reported by StartState.
    StartState(stateName, clip ? normalizedTime * clip->length : 0);
}

bool Animator::StartState(const std::string& name, float seconds) {
    if (!m_controller) {
        AnimLibrary::LogErrorOnce("no-controller|" + controllerName + "|" + name,
                                  "Animation: cannot play '" + name + "' on '" + gameObject()->name +
                                      "': no usable controller '" + controllerName + "'");
        return false;
    }
    const AnimClip* clip = AnimLibrary::StateOrLog(*m_controller, name, gameObject()->name);
    if (!clip) return false;
    m_stateName = name;
    m_player.Start(m_controller, *clip, gameObject(), seconds, clip->loop);
    return true;
}

void Animator::SetBool(const std::string& name, bool value) { SetParam(name, value ? 1 : 0, AnimParamType::Bool); }
void Animator::SetInteger(const std::string& name, int value) { SetParam(name, value, AnimParamType::Integer); }
void Animator::SetTrigger(const std::string& name) { SetParam(name, 1, AnimParamType::Trigger); }

int Animator::GetInteger(const std::string& name) const {
    auto it = m_params.find(name);
    return it == m_params.end() ? 0 : it->second;
}

void Animator::SetParam(const std::string& name, int value, AnimParamType type) {
    EnsureController();
    if (!m_controller) return;  // nothing could ever read it
    auto it = m_controller->params.find(name);
    if (it == m_controller->params.end() || it->second.type != type) {
        // Indexed by the enum value, so the order must match AnimParamType.
        static const char* const kTypeNames[] = {"bool", "integer", "trigger"};
        AnimLibrary::LogErrorOnce(m_controller->file + "|param|" + name,
                                  "Animation: " + m_controller->file + ": no " + kTypeNames[static_cast<int>(type)] +
                                      " param '" + name + "'");
        return;
    }
    // The value is kept even if no transition fires, but entering another state later does not
    // check it again: transitions are looked up only during a set call. Triggers are not stored.
    if (type != AnimParamType::Trigger) m_params[name] = value;
    TakeTransition(name, value, type);
}

void Animator::TakeTransition(const std::string& param, int value, AnimParamType type) {
    const bool trigger = type == AnimParamType::Trigger;
    for (const AnimTransition& t : m_controller->transitions) {
        if (t.param != param || (!trigger && t.equals != value)) continue;
        if (!t.from.empty() && t.from != m_stateName) continue;
        // Without this, setting the same bool every frame would restart its target state each
        // time. The search goes on, so a later transition can still apply.
        if (!trigger && t.to == m_stateName) continue;
        StartState(t.to, 0);
        return;
    }
}

bool Animator::IsPlaying() const {
    const AnimClip* clip = m_player.clip();
    return clip && (!m_player.finished() || !clip->next.empty());
}

bool Animator::HasState(const std::string& name) const {
    if (controllerName.empty()) return false;
    // When controllerName has changed but is not loaded yet, this asks the library directly and
    // leaves the playing state alone.
    auto controller = controllerName == m_loadedName && m_loaded ? m_controller : AnimLibrary::Controller(controllerName);
    return controller && controller->FindState(name) != nullptr;
}

