#pragma once
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

/// A promotion server for makers and tests: the four endpoints answer with the JSON files of a
/// folder (free_screen.json, more_app.json, free_coin.json, rate.json), and /pictures/ serves the
/// folder's pictures/ files. A missing file answers 404. "{server}" in an answer stands for the
/// server's own address, so a folder's picture links work on any port.
class PromoServer {
public:
    explicit PromoServer(std::string folder);
    ~PromoServer();
    PromoServer(const PromoServer&) = delete;
    PromoServer& operator=(const PromoServer&) = delete;

    /// The endpoint paths, as the game appends them to its server address.
    static constexpr const char* kPaths[4][2] = {{"/free_screen", "free_screen.json"},
                                                 {"/more_app", "more_app.json"},
                                                 {"/free_coin", "free_coin.json"},
                                                 {"/rate", "rate.json"}};

    /// Listens on the host and port (0 picks a free one) on a thread of its own; returns the
    /// port, or -1 when it could not bind.
    int Start(const std::string& host = "127.0.0.1", int port = 0);
    /// The address to give the game ("http://host:port").
    std::string Address() const;
    /// Blocks until Stop (the tool's main).
    void Wait();
    void Stop();
    /// The server, for tests that add their own handlers before Start.
    httplib::Server& server() { return *m_server; }

private:
    std::string m_folder;
    std::string m_host;
    int m_port = -1;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;

    void Route();
    std::string WithAddress(std::string body) const;
};
