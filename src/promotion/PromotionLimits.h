#pragma once
#include "platform/net/WebRequest.h"

/// The limits every promotion request carries. Tests shorten the time-outs to fractions of a
/// second; the game keeps these.
class PromotionLimits {
public:
    static inline long connectTimeoutMs = 5000;
    static inline long totalTimeoutMs = 15000;
    /// Answers of the four requests are JSON of a few kilobytes; a megabyte is far past any.
    static inline long long answerBytes = 1 << 20;
    /// A promotion picture (full-screen, icon) stays well under this.
    static inline long long pictureBytes = 4 << 20;

    /// A request to that address with these limits.
    static WebRequest Request(WebRequest::Method method, const std::string& url, long long maxBytes) {
        WebRequest r;
        r.method = method;
        r.url = url;
        r.connectTimeoutMs = connectTimeoutMs;
        r.totalTimeoutMs = totalTimeoutMs;
        r.maxBytes = maxBytes;
        return r;
    }
    /// Back to the game's limits.
    static void Reset() {
        connectTimeoutMs = 5000;
        totalTimeoutMs = 15000;
        answerBytes = 1 << 20;
        pictureBytes = 4 << 20;
    }
};
