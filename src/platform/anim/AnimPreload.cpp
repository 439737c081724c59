/*
 * Parses a folder's controllers and then its rigs, one file after another, in a single background
 * task. Start launches ParseFolder, and Take waits for its result and hands it on. Log lines are
 * captured per file on the parsing thread and travel beside the parsed value.
 */
#include "platform/anim/AnimPreload.h"

#include <filesystem>

#include "platform/anim/AnimControllerParser.h"
#include "platform/anim/AnimJson.h"
#include "platform/anim/RigParser.h"
#include "platform/core/WorkerThreads.h"

namespace {

std::vector<std::filesystem::path> JsonFilesIn(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    // With the error code overloads a missing folder, such as an absent rigs/, gives an empty list
    // instead of an exception.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    return files;
}

template <typename T, typename ParseFn>
void ParseEach(const std::string& folder, ParseFn parse, std::unordered_map<std::string, AnimPreload::Parsed<T>>& out) {
    for (const std::filesystem::path& file : JsonFilesIn(folder)) {
        // The same path text as the library builds, so that its lookups find the entry.
        const std::string path = folder + "/" + file.filename().string();
        // The entry is made before loading, so a broken file is still listed, with a null value
        // and its messages.
        AnimPreload::Parsed<T>& parsed = out[path];
        Log::CaptureThisThread(&parsed.log);
        nlohmann::json root;
        if (AnimJson::LoadFile(path, root)) parsed.value = parse(root, path, file.stem().string());
        // Ends the capture before the next file, so that no line lands in the wrong entry.
        Log::CaptureThisThread(nullptr);
    }
}

}  // namespace

AnimPreload::Files AnimPreload::ParseFolder(const std::string& folder) {
    Files files;
    ParseEach<AnimatorController>(folder, AnimControllerParser::Parse, files.controllers);
    ParseEach<RigDefinition>(folder + "/rigs", RigParser::Parse, files.rigs);
    return files;
}

bool AnimPreload::Start(const std::string& folder) {
    if (!WorkerThreads::available()) return false;
    // The async policy forces a separate thread instead of deferring the work to Take. The folder
    // is copied into the task, so a later folder change does not affect it.
    m_work = std::async(std::launch::async, ParseFolder, folder);
    return true;
}

// get() empties the future, so pending() turns false and a second Take returns no files.
AnimPreload::Files AnimPreload::Take() { return m_work.valid() ? m_work.get() : Files{}; }
