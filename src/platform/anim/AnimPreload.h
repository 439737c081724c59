#pragma once
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/RigDefinition.h"
#include "platform/core/Log.h"

/// Every controller of a folder and every rig of its rigs/ parsed on a thread of its own, so
/// that the first frame of a scene finds them ready instead of reading files. What parsing one
/// file would have logged is kept with it, to be logged when that file is first asked for, as
/// if it were parsed then. Without a second core nothing is parsed ahead.
class AnimPreload {
public:
    template <typename T>
    struct Parsed {
        std::shared_ptr<const T> value;  // null for a file that did not parse
        std::vector<Log::Line> log;
    };
    /// Keyed by the file's full path, as the library's cache is.
    struct Files {
        std::unordered_map<std::string, Parsed<AnimatorController>> controllers;
        std::unordered_map<std::string, Parsed<RigDefinition>> rigs;
    };

    /// Starts parsing the folder's files; false (nothing started) on a single core.
    bool Start(const std::string& folder);
    /// True while a start has not been taken.
    bool pending() const { return m_work.valid(); }
    /// Waits for the files and hands them over; empty when nothing was started.
    Files Take();

    /// Parses the folder's files on the calling thread.
    static Files ParseFolder(const std::string& folder);

private:
    std::future<Files> m_work;
};
