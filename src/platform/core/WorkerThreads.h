#pragma once
#include <thread>

/// Whether work may go to threads of its own: a second core to run them, and threads at all (a
/// browser build without them has none, whatever the machine's cores).
class WorkerThreads {
public:
    static bool available() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        return false;
#else
        static const bool many = std::thread::hardware_concurrency() > 1;
        return many;
#endif
    }
};
