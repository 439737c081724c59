#pragma once
#include <functional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

/// The average frame rate over each half second, coloured by how bad it is.
class FPSDisplay : public Behaviour<FPSDisplay> {
public:
    Ref<Text> text;
    float updateInterval = 0.5f;
    /// Seconds the last frame took; the engine's frame by default (tests give their own).
    std::function<float()> frameSeconds;

    static constexpr Color kRed{1, 0, 0, 1}, kYellow{1, 0.92f, 0.016f, 1}, kGreen{0, 1, 0, 1};
    /// "{average:F2} FPS".
    static std::string Format(float fps);
    static Color ColorFor(float fps);

    void Update() override;

private:
    float m_accumulated = 0;
    int m_frames = 0;
    float m_timeLeft = -1;
};
