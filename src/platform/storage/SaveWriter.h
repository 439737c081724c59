#pragma once
#include <functional>

/// Finishes file writes on a thread of its own, one after another in the order they were
/// queued, so that a frame that saves does not wait for the disk to flush. Whoever reads the
/// files, takes or lets go of the data folder, or ends the game waits for them first (Wait).
/// What a job logs is written by the thread that waits next, as the log is the main thread's.
/// The game switches it on; until then, and without a second core, writes finish at once.
class SaveWriter {
public:
    using Job = std::function<void()>;
    /// Writes finish in the background from now on, or (false) at once again, after a Wait.
    static void SetInBackground(bool on);
    /// True when writes are to be queued: switched on, and a second core to run them.
    static bool inBackground();
    /// Runs the job on the writer's thread after every job queued before it.
    static void Queue(Job job);
    /// Returns once every queued job has finished, and writes what they logged.
    static void Wait();
};
