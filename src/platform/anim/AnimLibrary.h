#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/anim/AnimPreload.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/RigDefinition.h"

/// Finds and caches the animation data: controllers at <folder>/<name>.json and rigs at
/// <folder>/rigs/<name>.json. Each file is read once per run, a broken one included (its error
/// is logged once). The folder is the source assets' anim/ unless a test points elsewhere.
class AnimLibrary {
public:
    /// The controller of that name, or null (logged once) when missing or unusable.
    static std::shared_ptr<const AnimatorController> Controller(const std::string& name);
    /// The rig of that name, or null (logged once) when missing or unusable.
    static std::shared_ptr<const RigDefinition> Rig(const std::string& name);
    /// True when the controller file exists, without logging anything when it does not.
    static bool ControllerExists(const std::string& name);

    /// The controller's state of that name; null, logged once per controller and state, when it
    /// has none. `objectName` says in the message where it was played.
    static const AnimClip* StateOrLog(const AnimatorController& controller, const std::string& state,
                                      const std::string& objectName);

    /// Starts parsing every file of the folder on a worker thread (once), so that scenes find
    /// them parsed; the first lookup after it waits for the worker.
    static void Preload();

    /// Looks for files in that folder from now on ("" = the default); the cache is kept, since
    /// it is keyed by full path.
    static void SetFolder(const std::string& folder);
    static const std::string& folder();
    /// Forgets every cached file, a preload included, and every once-only message.
    static void ClearCache();
    /// Logs the error the first time it is reported under that key (until ClearCache).
    static void LogErrorOnce(const std::string& key, const std::string& text);

private:
    static std::string ControllerPath(const std::string& name);
    /// Waits for a started preload and keeps its files until they are asked for.
    static void TakePreload();
    /// Moves the preloaded file at the path into the cache, logging what its parse logged;
    /// false when it was not preloaded.
    template <typename T>
    static bool AdoptPreloaded(const std::string& path,
                               std::unordered_map<std::string, AnimPreload::Parsed<T>>& preloaded,
                               std::unordered_map<std::string, std::shared_ptr<const T>>& cache);
    static AnimPreload s_preload;
    static AnimPreload::Files s_preloaded;
    static std::string s_folder;
    static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> s_controllers;
    static std::unordered_map<std::string, std::shared_ptr<const RigDefinition>> s_rigs;
    static std::unordered_set<std::string> s_reported;
};
