#pragma once
#include <string>

/// What a finished request gave: a body when ok, else the reason it failed (transport errors,
/// an HTTP status of 400 or more, an answer over the size limit).
struct WebResponse {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};
