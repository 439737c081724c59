#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/anim/ClipPlayer.h"
#include "platform/core/Component.h"

/// Plays the states of a controller file (assets/anim/<controllerName>.json) on its object and
/// the object's named children, with parameters that fire the controller's transitions.
/// Advances in Update by Time::deltaTime() x speed, so a time scale of 0 freezes it (unless
/// `unscaledTime` is set, as menus shown over a paused game need), and so does disabling it.
/// Switched off and on again, it starts over from its default state with default parameters,
/// so a popup hidden by its closing clip comes back open.
class Animator : public Behaviour<Animator> {
public:
    /// The controller to play; read when the animator awakes, or at its next use when it has
    /// changed since (SetController switches at once).
    std::string controllerName;
    /// Playback rate; 0 holds the pose (negative counts as 0).
    float speed = 1;
    /// Advances by real frame time, so it keeps playing while the time scale is 0.
    bool unscaledTime = false;
    /// Called with an event's name when playback passes its time; not copied by Instantiate
    /// (handlers usually capture the original object).
    std::function<void(const std::string&)> onEvent;

    Animator() = default;
    explicit Animator(std::string controller) : controllerName(std::move(controller)) {}
    /// Copies the settings only (Instantiate); the copy starts its default state by itself.
    Animator(const Animator& other);

    /// Loads the controller (its errors show at once).
    void Awake() override;
    /// Starts the default state unless a state was played already.
    void Start() override;
    /// Advances the state; a finished one hands over to its `next` here, a frame after its end.
    void Update() override;
    /// After a switch off and on, restarts the default state with default parameters.
    void OnEnable() override;
    void OnDisable() override { m_wasDisabled = true; }

    /// Loads that controller, resets the parameters and starts its default state at once.
    void SetController(const std::string& name);
    /// Restarts the state at time 0 and writes its first pose at once. An unknown state is
    /// logged (once per controller and state) and the current state goes on.
    void Play(const std::string& stateName);
    /// Starts the state at a fraction of its length (0..1; a looping state wraps).
    void Play(const std::string& stateName, float normalizedTime);
    /// Set a declared parameter; a transition on it that applies to the current state fires at
    /// once (the first in file order). Bools and integers fire only when the value matches and
    /// the target is not the current state; a trigger fires its transition even into the current
    /// state, and is dropped when none applies.
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetTrigger(const std::string& name);
    /// The parameter's value (its default until set; false/0 when undeclared).
    bool GetBool(const std::string& name) const { return GetInteger(name) != 0; }
    int GetInteger(const std::string& name) const;

    /// True while a state plays: looping, not yet at its end, or at its end with a next state.
    bool IsPlaying() const;
    /// The state playing or holding its last frame; "" before any.
    const std::string& currentStateName() const { return m_stateName; }
    /// Completed loops plus the fraction of the current one; a non-looping state stops at 1.
    float currentStateNormalizedTime() const { return m_player.normalizedTime(); }
    /// True when the controller has that state.
    bool HasState(const std::string& name) const;

private:
    ClipPlayer m_player;
    std::shared_ptr<const AnimatorController> m_controller;
    std::string m_loadedName;
    bool m_loaded = false;
    bool m_wasDisabled = false;
    std::string m_stateName;
    std::unordered_map<std::string, int> m_params;

    void EnsureController();
    void StartDefault();
    void ResetParams();
    bool StartState(const std::string& name, float seconds);
    void SetParam(const std::string& name, int value, AnimParamType type);
    void TakeTransition(const std::string& param, int value, AnimParamType type);
};
