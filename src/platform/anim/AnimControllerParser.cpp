/*
 * Turns the parsed JSON of one controller file into an AnimatorController. The root must hold a
 * 'states' object or nothing is built; past that point a bad entry is logged and dropped while its
 * neighbours still load. The sections are read into the same controller in turn, each able to rely
 * on what the earlier ones stored, and a last pass over states and transitions removes names that
 * lead nowhere.
 */
#include "platform/anim/AnimControllerParser.h"

#include <algorithm>

#include "platform/anim/AnimClipParser.h"
#include "platform/anim/AnimJson.h"
#include "platform/core/Log.h"
#include "platform/core/LogValue.h"

using nlohmann::json;

std::shared_ptr<AnimatorController> AnimControllerParser::Parse(const json& root, const std::string& file,
                                                                const std::string& name) {
    const json* states = AnimJson::Member(root, "states");
    if (!states || !states->is_object()) {
        AnimJson::Fail(file, "a controller must be an object with a 'states' object");
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    c->file = file;
    // ReadString leaves defaultState untouched when the member has the wrong type, so loading goes
    // on as if no default had been given.
    if (!AnimJson::ReadString(root, "default", c->defaultState))
        AnimJson::Fail(file, "'default' must be a state name");
    // The order matters: ParseTransition looks its param up in c.params, and CheckReferences needs
    // the final set of states as well as the transitions that point at them.
    ParseParams(root, *c);
    ParseStates(*states, *c);
    ParseTransitions(root, *c);
    CheckReferences(*c);
    return c;
}

void AnimControllerParser::ParseParams(const json& root, AnimatorController& c) {
    const json* params = AnimJson::Member(root, "params");
    if (!params) return;
    if (!params->is_object()) {
        AnimJson::Fail(c.file, "'params' must be an object");
        return;
    }
    for (auto it = params->begin(); it != params->end(); ++it) {
        const json& v = it.value();
        AnimParam p;
        if (v.is_boolean()) {
            // Bools are kept as 1 or 0 so that they share the int field with integer params, and
            // ParseTransition stores 'equals' in the same form.
            p = {AnimParamType::Bool, v.get<bool>() ? 1 : 0};
        } else if (AnimJson::ReadInt(v, p.defaultValue)) {
            // ReadInt has already written the default value, so only the type is left to set.
            p.type = AnimParamType::Integer;
        } else if (v == "trigger") {
            p = {AnimParamType::Trigger, 0};
        } else {
            AnimJson::Fail(c.file + ": param '" + LogValue::Short(it.key()) + "'",
                           "a param is true/false, an integer an int holds or \"trigger\", not " +
                               AnimJson::Quote(v));
            // A rejected param stays undeclared, so a transition that names it is dropped later as
            // well, with its own message.
            continue;
        }
        c.params[it.key()] = p;
    }
}

void AnimControllerParser::ParseTransitions(const json& root, AnimatorController& c) {
    const json* list = AnimJson::Member(root, "transitions");
    if (!list) return;
    if (!list->is_array()) {
        AnimJson::Fail(c.file, "'transitions' must be a list");
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        AnimTransition t;
        // The index is the entry's place in the file's list, not in c.transitions: if entry 0 is
        // rejected, the next one is still reported as transitions[1].
        if (ParseTransition((*list)[i], c, c.file + ": transitions[" + std::to_string(i) + "]", t))
            c.transitions.push_back(std::move(t));
    }
}

bool AnimControllerParser::ParseTransition(const json& j, const AnimatorController& c, const std::string& where,
                                           AnimTransition& out) {
    // ReadString accepts an absent member, so only a wrong type fails here. A missing 'to' stays
    // empty and is dropped by CheckReferences, while a missing 'from' stays empty and is allowed.
    if (!j.is_object() || !AnimJson::ReadString(j, "param", out.param) || !AnimJson::ReadString(j, "to", out.to) ||
        !AnimJson::ReadString(j, "from", out.from)) {
        AnimJson::Fail(where, "a transition is {\"param\": name, \"equals\": value, \"to\": state}");
        return false;
    }
    auto param = c.params.find(out.param);
    if (param == c.params.end()) {
        AnimJson::Fail(where, "param '" + LogValue::Short(out.param) + "' is not declared in 'params'");
        return false;
    }
    const json* equals = AnimJson::Member(j, "equals");
    const AnimParamType type = param->second.type;
    // A trigger ignores 'equals' altogether. An integer param without it also passes, keeping the
    // value AnimTransition starts with.
    if (type == AnimParamType::Trigger || !equals) return true;  // a bool without 'equals' means true
    if (type == AnimParamType::Bool && equals->is_boolean()) {
        out.equals = equals->get<bool>() ? 1 : 0;
        return true;
    }
    if (type == AnimParamType::Integer && AnimJson::ReadInt(*equals, out.equals)) return true;
    AnimJson::Fail(where, "'equals' " + AnimJson::Quote(*equals) + " does not suit param '" +
                              LogValue::Short(out.param) + "'");
    return false;
}

void AnimControllerParser::ParseStates(const json& states, AnimatorController& c) {
    for (auto it = states.begin(); it != states.end(); ++it) {
        AnimClip clip;
        // A clip that fails to parse gets no entry, so CheckReferences treats its name like that
        // of a state never written in the file.
        if (AnimClipParser::Parse(it.key(), it.value(), c.file, clip)) c.states[it.key()] = std::move(clip);
    }
}

void AnimControllerParser::CheckReferences(AnimatorController& c) {
    // An empty name means that no state is referred to, which is valid for the default state, a
    // clip's next state and a transition's 'from'.
    auto known = [&](const std::string& s) { return s.empty() || c.states.count(s) > 0; };
    if (!known(c.defaultState)) {
        AnimJson::Fail(c.file, "default state '" + LogValue::Short(c.defaultState) + "' does not exist");
        c.defaultState.clear();
    }
    for (auto& entry : c.states) {
        AnimClip& clip = entry.second;
        // Only the link is cleared below; the clip itself stays playable.
        if (known(clip.next)) continue;
        AnimJson::Fail(c.file + ": state '" + LogValue::Short(clip.name) + "'",
                       "next state '" + LogValue::Short(clip.next) + "' does not exist");
        clip.next.clear();
    }
    // Unlike 'from', 'to' may not be empty. With a state "run", from "" to "run" is kept, but from
    // "run" to "" is dropped.
    auto broken = [&](const AnimTransition& t) {
        if (known(t.from) && !t.to.empty() && known(t.to)) return false;
        // Names one state even when both are unknown, 'from' first.
        AnimJson::Fail(c.file + ": transition on '" + LogValue::Short(t.param) + "'",
                       "state '" + LogValue::Short(known(t.from) ? t.to : t.from) + "' does not exist");
        return true;
    };
    // remove_if calls the predicate once per transition, so each broken one is logged once, and it
    // keeps the remaining ones in file order.
    c.transitions.erase(std::remove_if(c.transitions.begin(), c.transitions.end(), broken), c.transitions.end());
}
