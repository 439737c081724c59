/*
 * Runs queued jobs on one lazily started thread, with a single mutex guarding the queue, the count
 * of unfinished jobs and the lines they logged. Queue does not look at the background switch
 * itself, so callers ask inBackground first. Wait blocks until the count is zero and then replays
 * the lines on its own thread.
 */
#include "platform/storage/SaveWriter.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/WorkerThreads.h"

namespace {

/// The queue and its thread, started with the first job. At exit it finishes the jobs still
/// queued before the process goes, so a save asked for is never dropped.
class Worker {
public:
    ~Worker() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable()) m_thread.join();
        // The thread is joined by now, so m_logged needs no lock; these are the lines that no Wait
        // has collected.
        for (const Log::Line& line : m_logged) std::fprintf(stderr, "%s\n", line.text.c_str());
    }

    void Queue(SaveWriter::Job job) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(std::move(job));
            ++m_unfinished;
            // Run takes the mutex first, so the new thread cannot go on before m_thread is
            // assigned.
            if (!m_thread.joinable()) m_thread = std::thread(&Worker::Run, this);
        }
        m_wake.notify_all();
    }

    void Wait() {
        std::vector<Log::Line> logged;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Counts the running job too, which an empty queue would miss. A job must therefore
            // not call Wait, as its own count would never drop.
            m_idle.wait(lock, [this] { return m_unfinished == 0; });
            logged.swap(m_logged);
        }
        Log::Replay(logged);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::deque<SaveWriter::Job> m_jobs;
    std::vector<Log::Line> m_logged;
    int m_unfinished = 0;
    bool m_stop = false;
    std::thread m_thread;

    void Run() {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            if (m_jobs.empty()) return;  // stopping, and nothing is left to write
            SaveWriter::Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // Unlocked while the job runs, so that Queue does not block behind a slow write.
            lock.unlock();
            std::vector<Log::Line> logged;
            Log::CaptureThisThread(&logged);
            job();
            Log::CaptureThisThread(nullptr);
            lock.lock();
            m_logged.insert(m_logged.end(), logged.begin(), logged.end());
            --m_unfinished;
            m_idle.notify_all();
        }
    }
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

bool g_background = false;
bool g_started = false;

}  // namespace

void SaveWriter::SetInBackground(bool on) {
    // Without this, a direct write could overtake an older one still queued for the same file.
    if (!on) Wait();
    g_background = on;
}

bool SaveWriter::inBackground() {
    return g_background && WorkerThreads::available();
}

void SaveWriter::Queue(Job job) {
    g_started = true;
    TheWorker().Queue(std::move(job));
}

void SaveWriter::Wait() {
    if (g_started) TheWorker().Wait();
}
