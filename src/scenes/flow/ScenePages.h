#pragma once
#include <string>

#include "platform/render/PageNeeds.h"

class SceneManager;

/// Which atlas pages each scene of the road draws from (its own group, the popups' group, the
/// full-screen pictures it shows), found by logging what each scene really draws: every load
/// decodes the new scene's pages on threads ahead of the switch, and the switch keeps only those.
class ScenePages {
public:
    /// Gives every load of the scenes its page work.
    static void Register(SceneManager& scenes);
    /// The needs of a scene; null for a scene off the road (a gallery), which keeps every shared page.
    static const PageNeeds* NeedsOf(const std::string& scene);
};
