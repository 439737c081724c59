#pragma once
#include <optional>

/// Whether the device can reach a network: true when an interface other than loopback is up
/// and has an address. Tests pick the answer with SetOverride.
class Reachability {
public:
    /// The answer of the override if one is set, else of the device's interfaces (read each call).
    static bool IsReachable();
    /// Fixes the answer (tests); nullopt goes back to reading the interfaces.
    static void SetOverride(std::optional<bool> reachable);

private:
    static bool ReadInterfaces();
};
