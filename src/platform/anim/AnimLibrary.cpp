/*
 * Answers lookups by name from three places in turn: the cache, the preloaded files waiting to be
 * claimed, and the disk. Whatever is found, null included, ends up in the cache, so the later
 * steps run once per path until ClearCache. All state is static and used without a lock; the
 * worker thread never touches it, as its results arrive only through TakePreload.
 */
#include "platform/anim/AnimLibrary.h"

#include <fstream>

#include "platform/anim/AnimControllerParser.h"
#include "platform/anim/AnimJson.h"
#include "platform/anim/RigParser.h"
#include "platform/core/Log.h"

namespace {
const std::string kDefaultFolder = std::string(KR_SOURCE_ASSET_DIR) + "/anim";
}

// Needs kDefaultFolder to be defined above it, since statics of one source file are initialised in
// order of definition.
std::string AnimLibrary::s_folder = kDefaultFolder;
std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> AnimLibrary::s_controllers;
std::unordered_map<std::string, std::shared_ptr<const RigDefinition>> AnimLibrary::s_rigs;
std::unordered_set<std::string> AnimLibrary::s_reported;
AnimPreload AnimLibrary::s_preload;
AnimPreload::Files AnimLibrary::s_preloaded;

std::string AnimLibrary::ControllerPath(const std::string& name) { return s_folder + "/" + name + ".json"; }

void AnimLibrary::Preload() {
    // Does nothing while an earlier start is still untaken. If no worker can be started, nothing
    // becomes pending and lookups read the disk.
    if (!s_preload.pending()) s_preload.Start(s_folder);
}

void AnimLibrary::TakePreload() {
    if (!s_preload.pending()) return;
    // Blocks until the worker has finished the whole folder, not just the file being looked up.
    AnimPreload::Files files = s_preload.Take();
    // merge moves only paths not yet present, so an entry already waiting here wins over a newer
    // one for the same path.
    s_preloaded.controllers.merge(files.controllers);
    s_preloaded.rigs.merge(files.rigs);
}

template <typename T>
bool AnimLibrary::AdoptPreloaded(const std::string& path,
                                 std::unordered_map<std::string, AnimPreload::Parsed<T>>& preloaded,
                                 std::unordered_map<std::string, std::shared_ptr<const T>>& cache) {
    TakePreload();
    auto it = preloaded.find(path);
    if (it == preloaded.end()) return false;
    Log::Replay(it->second.log);
    // A null value is adopted too, so a file that failed in the preload is not read again.
    cache[path] = std::move(it->second.value);
    // Removing the entry makes sure its log is replayed only once.
    preloaded.erase(it);
    return true;
}

std::shared_ptr<const AnimatorController> AnimLibrary::Controller(const std::string& name) {
    const std::string path = ControllerPath(name);
    auto it = s_controllers.find(path);
    // A hit may be null: the file was tried before and its error already logged.
    if (it != s_controllers.end()) return it->second;
    if (AdoptPreloaded(path, s_preloaded.controllers, s_controllers)) return s_controllers[path];
    nlohmann::json root;
    std::shared_ptr<const AnimatorController> controller;
    if (AnimJson::LoadFile(path, root)) controller = AnimControllerParser::Parse(root, path, name);
    s_controllers[path] = controller;
    return controller;
}

std::shared_ptr<const RigDefinition> AnimLibrary::Rig(const std::string& name) {
    // Must match the path text ParseFolder builds from folder + "/rigs", or preloaded rigs would
    // not be found.
    const std::string path = s_folder + "/rigs/" + name + ".json";
    auto it = s_rigs.find(path);
    if (it != s_rigs.end()) return it->second;
    if (AdoptPreloaded(path, s_preloaded.rigs, s_rigs)) return s_rigs[path];
    nlohmann::json root;
    std::shared_ptr<const RigDefinition> rig;
    if (AnimJson::LoadFile(path, root)) rig = RigParser::Parse(root, path, name);
    s_rigs[path] = rig;
    return rig;
}

bool AnimLibrary::ControllerExists(const std::string& name) {
    const std::string path = ControllerPath(name);
    TakePreload();
    if (s_preloaded.controllers.count(path)) return true;  // the file is there; its errors come at first use
    // The count keeps operator[] from inserting a null entry, which a later Controller call would
    // return without reading the file.
    return s_controllers.count(path) ? s_controllers[path] != nullptr : std::ifstream(path).good();
}

const AnimClip* AnimLibrary::StateOrLog(const AnimatorController& controller, const std::string& state,
                                        const std::string& objectName) {
    const AnimClip* clip = controller.FindState(state);
    if (!clip)
        LogErrorOnce(controller.file + "|state|" + state,
                     "Animation: " + controller.file + ": no state '" + state + "' (played on '" + objectName + "')");
    return clip;
}

void AnimLibrary::SetFolder(const std::string& folder) { s_folder = folder.empty() ? kDefaultFolder : folder; }
const std::string& AnimLibrary::folder() { return s_folder; }

void AnimLibrary::ClearCache() {
    // Collects a running preload first, so that its files are dropped here and cannot turn up
    // after the clear.
    TakePreload();
    s_preloaded = {};
    s_controllers.clear();
    // Only the library's own references go; a rig or controller still held elsewhere stays alive
    // through its shared_ptr.
    s_rigs.clear();
    s_reported.clear();
}

void AnimLibrary::LogErrorOnce(const std::string& key, const std::string& text) {
    if (s_reported.insert(key).second) Log::Error(text);
}
