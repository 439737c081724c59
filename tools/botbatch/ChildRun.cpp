/*
 * Runs many commands as child processes, a limited number at a time, and collects what each
 * prints. Every child writes to its own pipe; one thread polls all the pipes, appends what arrives
 * to the output of that command, and starts the next command once a child has ended. Exit codes
 * are not passed on, so callers judge a child by its output alone.
 */
#include "botbatch/ChildRun.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>

#include "platform/core/Log.h"

extern char** environ;

namespace {
struct Child {
    size_t index = 0;
    pid_t pid = -1;
    int fd = -1;
};

Child Start(const ChildRun::Command& command, size_t index) {
    Child child;
    child.index = index;
    int pipeFds[2];
    // A child that cannot be started keeps pid -1; RunAll counts it as done with an empty output.
    if (command.empty() || pipe(pipeFds) != 0) return child;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 1, 0);  // O_WRONLY
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&child.pid, command[0].c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        Log::Error("ChildRun: cannot start " + command[0]);
        child.pid = -1;
        close(pipeFds[0]);
    } else {
        child.fd = pipeFds[0];
    }
    // The parent must give up its write end, or the pipe would never report its end. Doing so
    // before the next start also keeps later children from inheriting it.
    close(pipeFds[1]);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

/// Reads what is ready from the children; a child whose output ended is reaped and removed.
/// Gives how many ended.
size_t Drain(std::vector<Child>& running, std::vector<std::string>& outputs) {
    std::vector<pollfd> fds;
    for (const Child& c : running) fds.push_back({c.fd, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) <= 0) return 0;
    size_t ended = 0;
    // Goes backwards so that erasing a child does not shift those still to be visited, whose
    // places must match fds.
    for (size_t i = running.size(); i-- > 0;) {
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        char buffer[4096];
        const ssize_t n = read(running[i].fd, buffer, sizeof buffer);
        if (n > 0) {
            outputs[running[i].index].append(buffer, static_cast<size_t>(n));
            continue;
        }
        close(running[i].fd);
        int status = 0;
        waitpid(running[i].pid, &status, 0);
        running.erase(running.begin() + static_cast<long>(i));
        ++ended;
    }
    return ended;
}
}  // namespace

std::vector<std::string> ChildRun::RunAll(const std::vector<Command>& commands, int jobs, const Progress& progress) {
    std::vector<std::string> outputs(commands.size());
    std::vector<Child> running;
    size_t next = 0, done = 0;
    while (next < commands.size() || !running.empty()) {
        // Needs jobs of at least 1; with 0 nothing would start and the outer loop would not end.
        while (next < commands.size() && static_cast<int>(running.size()) < jobs) {
            const Child c = Start(commands[next], next);
            ++next;
            if (c.pid > 0) running.push_back(c);
            else ++done;
        }
        if (!running.empty()) done += Drain(running, outputs);
        if (progress) progress(done, commands.size());
    }
    return outputs;
}

std::string ChildRun::ThisProgram(const char* argv0) {
    char path[PATH_MAX];
    // readlink adds no terminator, so one byte is held back for it.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return argv0;
    path[n] = 0;
    return path;
}
