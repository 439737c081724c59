#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

/// A smoothed frame time and the rate it gives, shown every half second.
class fpsdisplay1 : public Behaviour<fpsdisplay1> {
public:
    Ref<Text> text;
    std::function<float()> frameSeconds;
    static constexpr float kInterval = 0.5f;

    /// "FPS: {1/t:0.} fps ({t*1000:0.0} ms)".
    static std::string Format(float smoothedSeconds);
    void Update() override;

private:
    float m_smoothed = 0;
    float m_sinceShown = 0;
};
