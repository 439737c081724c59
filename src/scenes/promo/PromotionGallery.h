#pragma once
#include <string>
#include <vector>

class SceneManager;

/// Gallery scenes of the promotion panels, filled by the client from whatever server the
/// endpoints name (tools/promoserver with its sample folder, for pictures).
class PromotionGallery {
public:
    static constexpr const char* kScenePrefix = "GalleryPromotion";
    /// Registers one scene per panel from that build index; returns the next free index.
    static int Register(SceneManager& scenes, int firstIndex);
    static std::vector<std::string> Names();
};
