#pragma once
#include <functional>
#include <string>

/// Opens links in the browser or the app store. Only http, https and the app stores' schemes
/// are opened, never through a shell; anything else is refused and logged.
class Links {
public:
    /// True when the address has a scheme that may be opened.
    static bool Allowed(const std::string& url);
    /// Opens an allowed address (logged); refuses and logs any other. True when it was handed on.
    static bool Open(const std::string& url);
    /// Replaces the system's opener (tests record instead); null goes back to it. Headless runs
    /// (dummy or offscreen video) never reach the system's opener.
    static void SetOpener(std::function<void(const std::string&)> opener);
};
