/*
 * Runs HTTP transfers on one shared curl multi handle. Start checks the address, configures an
 * easy handle and records it in the calls map; Poll advances the transfers, turns each ended one
 * into a response and finishes its call. While a transfer runs, curl writes through a raw pointer
 * to the WebCall, and the map's shared_ptr keeps that object alive. A handle therefore leaves the
 * map and the multi handle together.
 */
#include "platform/net/WebClient.h"

#include <curl/curl.h>

#include <unordered_map>

#include "platform/core/Log.h"

namespace {

struct Transfers {
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, std::shared_ptr<WebCall>> calls;

    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
};

Transfers& State() {
    static Transfers* transfers = new Transfers();  // kept to the end: curl tears down with the process
    return *transfers;
}

size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto* call = static_cast<WebCall*>(user);
    // Returning fewer bytes than were offered makes curl abort the transfer, which is how the size
    // limit stops a download.
    return call->Append(data, size * count) ? size * count : 0;
}

// Builds key=value pairs joined by '&', with both sides escaped: {a: "x y", b: "1"} gives
// a=x%20y&b=1.
std::string FormBody(CURL* easy, const WebRequest& request) {
    std::string body;
    for (const auto& [key, value] : request.form) {
        char* k = curl_easy_escape(easy, key.c_str(), static_cast<int>(key.size()));
        char* v = curl_easy_escape(easy, value.c_str(), static_cast<int>(value.size()));
        if (!body.empty()) body += '&';
        body += std::string(k ? k : "") + "=" + (v ? v : "");
        curl_free(k);
        curl_free(v);
    }
    return body;
}

void Configure(CURL* easy, WebCall& call) {
    const WebRequest& r = call.request();
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    // Keeps curl from using signals for its time-outs.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, r.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, r.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, r.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Lets curl refuse an answer whose announced size is too large; Append covers those that
    // announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &call);
    // The COPY variant is needed because FormBody's string is gone once this statement ends.
    if (r.method == WebRequest::Method::Post) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, FormBody(easy, r).c_str());
}

WebResponse Outcome(CURL* easy, WebCall& call, CURLcode code) {
    WebResponse response;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    // Checked before the curl code: an abort from Receive also shows up as a write error, which
    // would hide the real reason.
    if (call.overLimit() || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "answer over " + std::to_string(call.request().maxBytes) + " bytes, dropped";
    } else if (code != CURLE_OK) {
        response.error = curl_easy_strerror(code);
    } else if (response.status >= 400) {
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.ok = true;
    }
    return response;
}

void Fail(WebCall& call, const std::string& error) {
    Log::Warning("web: " + call.request().url + ": " + error);
    call.Finish(WebResponse{false, 0, "", error});
}

}  // namespace

bool WebClient::IsWebAddress(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        const std::string s(scheme);
        if (url.size() > s.size() && url.compare(0, s.size(), s) == 0) return true;
    }
    return false;
}

std::shared_ptr<WebCall> WebClient::Start(WebRequest request) {
    auto call = std::make_shared<WebCall>(std::move(request));
    if (call->request().url.empty()) {
        // Failures before sending still return a call, already done, so callers can wait on it and
        // read its response as usual.
        Fail(*call, "no address configured");
        return call;
    }
    if (!IsWebAddress(call->request().url)) {
        Fail(*call, "refused: not an http(s) address");
        return call;
    }
    Transfers& t = State();
    CURL* easy = curl_easy_init();
    if (!easy) {
        Fail(*call, "could not start a transfer");
        return call;
    }
    Configure(easy, *call);
    // From here the map shares ownership with the caller; Poll reads the reference count to see
    // whether the caller still cares.
    t.calls[easy] = call;
    curl_multi_add_handle(t.multi, easy);
    return call;
}

void WebClient::Poll() {
    Transfers& t = State();
    if (t.calls.empty()) return;
    int running = 0;
    curl_multi_perform(t.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(t.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        // The result is copied out now because the message is no longer valid once its handle is
        // removed.
        const CURLcode code = msg->data.result;
        auto it = t.calls.find(easy);
        if (it == t.calls.end()) continue;
        // This copy keeps the call alive after the erase, even if the map held the last reference.
        std::shared_ptr<WebCall> call = it->second;
        t.calls.erase(it);
        WebResponse response = Outcome(easy, *call, code);
        // A handle must leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(t.multi, easy);
        curl_easy_cleanup(easy);
        if (!response.ok) {
            Fail(*call, response.error);
            continue;
        }
        // The body is handed over only on success; a failed call ends with an empty one.
        response.body = std::move(call->m_received);
        call->Finish(std::move(response));
    }
    // A call nobody holds any more is not worth its transfer.
    for (auto it = t.calls.begin(); it != t.calls.end();) {
        // A count of 1 means only the map holds the call, so the transfer is dropped without
        // finishing it.
        if (it->second.use_count() > 1) {
            ++it;
            continue;
        }
        curl_multi_remove_handle(t.multi, it->first);
        curl_easy_cleanup(it->first);
        it = t.calls.erase(it);
    }
}

int WebClient::inFlight() { return static_cast<int>(State().calls.size()); }

void WebClient::CancelAll() {
    Transfers& t = State();
    // The map is emptied first, so inFlight() already gives 0 while the calls are being finished.
    auto calls = std::move(t.calls);
    t.calls.clear();
    for (auto& [easy, call] : calls) {
        curl_multi_remove_handle(t.multi, easy);
        curl_easy_cleanup(easy);
        // Finishes directly rather than through Fail, so cancelling logs no warnings.
        call->Finish(WebResponse{false, 0, "", "cancelled"});
    }
}
