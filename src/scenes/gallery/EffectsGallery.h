#pragma once
#include <string>
#include <vector>

class SceneManager;

/// "GalleryEffects<Name>": the game scene over a full board of colours, where one charged shot
/// of an element code is thrown straight up as soon as play allows, so each detonation can be
/// watched (or filmed frame by frame) on a real board with its sweep.
class EffectsGallery {
public:
    static constexpr const char* kScenePrefix = "GalleryEffects";
    /// The level slot the gallery's board is played under.
    static constexpr int kLevel = 300;

    struct Kind {
        const char* name;
        int code;
    };
    /// The codes staged, by scene name suffix.
    static const std::vector<Kind>& Kinds();

    /// Registers one scene per kind from that build index; returns the next free index.
    static int Register(SceneManager& scenes, int buildIndex);
    /// The scene names, in build order.
    static std::vector<std::string> Names();

private:
    static void Build(int code);
};
