#pragma once
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class BoardHost;
class Bubble;
class IPlayControl;

/// The controller's side of a shot's flight: starting the flights, the wall test that also
/// takes a turned shot out at the bottom, and the turn at the aim guide's deflection point.
class ShotFlight {
public:
    /// The circle around a thrown bubble (offset from its centre) that takes the deflection
    /// point; its diameter is one frame's step, so a shot on the guide's line always meets it.
    static constexpr float DEFLECT_RADIUS = 0.15f;
    static constexpr Vector2 DEFLECT_OFFSET{0, -0.01f};

    ShotFlight(IPlayControl& play, BoardHost& host) : m_play(play), m_host(host) {}
    ShotFlight(const ShotFlight&) = delete;
    ShotFlight& operator=(const ShotFlight&) = delete;

    /// Starts the flight routine of every shot in the flying list, in list order.
    void UpdateFlyingBubbles();
    /// The wall code of the position; a turned shot below the bottom is taken out as a pop.
    int onBubbleMove(Vector3 position, Bubble* b);
    /// Turns the shot at the deflection point once its deflection circle reaches the point, and
    /// clears the point.
    void TryDeflect(Bubble& shot);

private:
    IPlayControl& m_play;
    BoardHost& m_host;
};
