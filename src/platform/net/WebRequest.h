#pragma once
#include <string>
#include <utility>
#include <vector>

/// One request of the web facility. Every limit has a safe default: a request never waits
/// longer than its total time-out and never keeps more than maxBytes of an answer.
struct WebRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    /// POST form fields, sent in this order (url-encoded).
    std::vector<std::pair<std::string, std::string>> form;
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    /// An answer longer than this is dropped whole.
    long long maxBytes = 1 << 20;
    long maxRedirects = 3;
};
