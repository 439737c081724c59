#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Routine.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebResponse.h"

/// A request in flight. The web client fills it from the frame loop; routines wait for it with
/// `co_await call->Done()` and read response() afterwards. Dropping every reference cancels it.
class WebCall {
public:
    explicit WebCall(WebRequest request) : m_request(std::move(request)) {}
    // The wait condition points at this call: it lives where it was made (behind a shared_ptr).
    WebCall(const WebCall&) = delete;
    WebCall& operator=(const WebCall&) = delete;

    const WebRequest& request() const { return m_request; }
    bool done() const { return m_done; }
    const WebResponse& response() const { return m_response; }
    /// Waits (one frame at a time, never blocking) until the call has finished.
    WaitUntil Done() const { return WaitUntil(m_isDone); }
    /// Ends the call with that response (the web client, or a failure found before sending).
    void Finish(WebResponse response) {
        m_response = std::move(response);
        m_done = true;
    }
    /// Appends received bytes; false once the size limit is passed (the body is then dropped).
    bool Append(const char* data, size_t size);
    bool overLimit() const { return m_overLimit; }

private:
    WebRequest m_request;
    WebResponse m_response;
    std::string m_received;
    bool m_done = false;
    bool m_overLimit = false;
    // A named condition, as every wait takes one (no temporary made inside a co_await).
    std::function<bool()> m_isDone = [this] { return m_done; };

    friend class WebClient;
};
