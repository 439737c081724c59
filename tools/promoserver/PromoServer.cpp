/*
 * Answers HTTP requests from the files of a folder. The constructor registers the handlers, Start
 * binds the port and listens on m_thread, and Stop ends the listening and joins that thread.
 * Handlers read m_host and m_port through WithAddress, so Start sets both before the thread
 * exists.
 */
#include "PromoServer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace {

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    out = bytes.str();
    return true;
}

std::string PictureType(const std::string& name) {
    const size_t dot = name.rfind('.');
    const std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
    if (ext == "png") return "image/png";
    if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
    return "application/octet-stream";
}

}  // namespace

PromoServer::PromoServer(std::string folder) : m_folder(std::move(folder)), m_server(std::make_unique<httplib::Server>()) {
    // One answer per connection: a stopping server then never waits on an idle kept-alive one.
    m_server->set_keep_alive_max_count(1);
    Route();
}

// Destroying a std::thread that is still joinable ends the program, so the thread is joined here
// first.
PromoServer::~PromoServer() { Stop(); }

void PromoServer::Route() {
    for (const auto& path : kPaths) {
        const std::string file = m_folder + "/" + path[1];
        // The file is read again for each request, so an edit shows without a restart.
        m_server->Post(path[0], [this, file](const httplib::Request&, httplib::Response& res) {
            std::string body;
            if (!ReadFile(file, body)) {
                res.status = 404;
                return;
            }
            res.set_content(WithAddress(body), "application/json");
        });
    }
    const std::string pictures = m_folder + "/pictures/";
    // Takes one name with one dot and a letters-only extension: coin_2.png matches, a/b.png and
    // a.b.png do not.
    m_server->Get(R"(/pictures/([A-Za-z0-9_\-]+\.[A-Za-z]+))", [pictures](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        std::string body;
        if (!ReadFile(pictures + name, body)) {
            res.status = 404;
            return;
        }
        res.set_content(body, PictureType(name));
    });
}

std::string PromoServer::WithAddress(std::string body) const {
    const std::string mark = "{server}", address = Address();
    // The search resumes after the inserted address, so inserted text is never scanned again.
    for (size_t at = 0; (at = body.find(mark, at)) != std::string::npos; at += address.size()) body.replace(at, mark.size(), address);
    return body;
}

int PromoServer::Start(const std::string& host, int port) {
    m_host = host;
    // The two calls report differently: one returns the port or -1, the other only success, mapped
    // here to the same form.
    if (port == 0) m_port = m_server->bind_to_any_port(host);
    else m_port = m_server->bind_to_port(host, port) ? port : -1;
    if (m_port < 0) return -1;
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop that came before the thread began listening would be lost, and the thread never end.
    while (!m_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return m_port;
}

std::string PromoServer::Address() const { return "http://" + m_host + ":" + std::to_string(m_port); }

void PromoServer::Wait() {
    // Returns at once when Start never ran or failed, or when the thread was already joined.
    if (m_thread.joinable()) m_thread.join();
}

void PromoServer::Stop() {
    m_server->stop();
    Wait();
}
