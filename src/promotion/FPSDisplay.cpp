/*
 * Sums the rate of each frame until the interval runs out, then writes the mean to the text and
 * starts a new interval.
 */
#include "promotion/FPSDisplay.h"

#include <cstdio>

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

std::string FPSDisplay::Format(float fps) {
    char line[32];
    std::snprintf(line, sizeof line, "%.2f FPS", static_cast<double>(fps));
    return line;
}

Color FPSDisplay::ColorFor(float fps) { return fps < 10 ? kRed : fps < 30 ? kYellow : kGreen; }

void FPSDisplay::Update() {
    const float frame = frameSeconds ? frameSeconds() : Time::unscaledDeltaTime();
    if (m_timeLeft < 0) m_timeLeft = updateInterval;
    // At time scale 1, frames of 0.02 s and 0.05 s add 50 and 20, which average 35.
    if (frame > 0) m_accumulated += Time::timeScale() / frame;
    ++m_frames;
    m_timeLeft -= frame;
    if (m_timeLeft > 0) return;
    const float fps = m_accumulated / static_cast<float>(m_frames);
    if (Text* t = text.get()) {
        t->text = Format(fps);
        t->color = ColorFor(fps);
    }
    m_timeLeft = updateInterval;
    m_accumulated = 0;
    m_frames = 0;
}
