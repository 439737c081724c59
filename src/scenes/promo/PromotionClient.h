#pragma once

class QuorvelLib;

/// The promotion client's object: the first scene of a run calls Ensure, and the one client
/// (with its video controller) then lives for the whole run.
class PromotionClient {
public:
    /// Coins a watched video would pay (no video provider in this build: offered as 0).
    static constexpr int kVideoCoins = 20;
    static QuorvelLib* Ensure();

private:
    /// What the scenes ask the client through their hooks, answered from the one client.
    static void InstallSceneHooks();
    static void InstallGameSceneHooks();
};
