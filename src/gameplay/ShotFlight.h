#pragma once
#include "platform/core/Vector3.h"

class BoardHost;
class Bubble;
class IPlayControl;

/// The controller's side of a shot's flight: starting the flights, the wall test that also
/// takes a turned shot out at the bottom, and the turn at the aim guide's deflection point.
class ShotFlight {
public:
    ShotFlight(IPlayControl& play, BoardHost& host) : m_play(play), m_host(host) {}
    ShotFlight(const ShotFlight&) = delete;
    ShotFlight& operator=(const ShotFlight&) = delete;

    /// Starts the flight routine of every shot in the flying list, in list order.
    void UpdateFlyingBubbles();
    /// The wall code of the position; a turned shot below the bottom is taken out as a pop.
    int onBubbleMove(Vector3 position, Bubble* b);
    /// Turns the shot once its collider reaches the deflection point, and clears the point.
    void TryDeflect(Bubble& shot);

private:
    IPlayControl& m_play;
    BoardHost& m_host;
};
