#pragma once

class BoardHost;
class IPlayControl;
struct GameplaySceneRefs;

/// What every unit of a play holds: the controller's narrow side, the scene's objects (read
/// only) and the board's side (its lists and one-frame requests).
class PlayUnit {
protected:
    PlayUnit(IPlayControl& play, const GameplaySceneRefs& scene, BoardHost& host)
        : m_play(play), m_scene(scene), m_host(host) {}
    PlayUnit(const PlayUnit&) = delete;
    PlayUnit& operator=(const PlayUnit&) = delete;
    ~PlayUnit() = default;

    IPlayControl& m_play;
    const GameplaySceneRefs& m_scene;
    BoardHost& m_host;
};
