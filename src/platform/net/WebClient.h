#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/net/WebCall.h"

/// HTTP(S) through libcurl's multi interface, advanced from the frame loop (Engine::Frame calls
/// Poll): starting a request and polling never wait on the network. Only http and https are
/// spoken, redirects included; certificates are checked; each request carries its own time-outs
/// and size limit. Failures are logged with the address.
class WebClient {
public:
    /// Starts a request; an empty or non-http(s) address fails at once (the call is done).
    static std::shared_ptr<WebCall> Start(WebRequest request);
    /// Moves every transfer on and finishes those that ended; cheap when nothing is in flight.
    static void Poll();
    /// Requests still in flight.
    static int inFlight();
    /// Cancels every transfer (tests, shutdown); their calls finish with "cancelled".
    static void CancelAll();
    /// True for an address the facility will fetch: http:// or https:// followed by a host.
    static bool IsWebAddress(const std::string& url);
};
