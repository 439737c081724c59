#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

/// Drops a physics bubble (a dynamic body with a circle collider) from above its object at a
/// steady pace, so they bounce and pile up on whatever static colliders lie below. Keeps a
/// bounded number alive: the oldest go first, and any that fall out of sight are removed.
class BubbleDropper : public Behaviour<BubbleDropper> {
public:
    /// Sprites picked at random for the dropped bubbles.
    std::vector<std::string> sprites{"bubble_red", "bubble_blue", "bubble_green", "bubble_yellow"};
    float interval = 0.75f;
    /// Half the width of the band the bubbles start in, in world units.
    float spread = 1.1f;
    int maxAlive = 9;
    /// Bubbles below this height have left the screen.
    float floorY = -7;
    int sortingOrder = 5;

    void Start() override;
    void Update() override;
    /// Drops one bubble now, besides the steady ones.
    void Drop();
    /// Number of dropped bubbles alive.
    int aliveCount() const { return static_cast<int>(m_alive.size()); }

private:
    std::deque<Ref<GameObject>> m_alive;

    Routine DropForever();
};
