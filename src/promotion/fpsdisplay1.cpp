/*
 * Smooths the frame time every frame but rewrites the text only once kInterval seconds have added
 * up.
 */
#include "promotion/fpsdisplay1.h"

#include <cstdio>

#include "platform/core/Time.h"
#include "platform/ui/Text.h"

std::string fpsdisplay1::Format(float t) {
    char line[48];
    // A time of 0.02 reads as 50 fps and 20.0 ms; zero or less shows a rate of 0 instead of
    // dividing by it.
    std::snprintf(line, sizeof line, "FPS: %.0f fps (%.1f ms)", t > 0 ? 1.0 / t : 0.0, static_cast<double>(t) * 1000.0);
    return line;
}

void fpsdisplay1::Update() {
    const float frame = frameSeconds ? frameSeconds() : Time::unscaledDeltaTime();
    // Each frame closes a tenth of the gap: from 0.020, a frame of 0.030 moves the average to
    // 0.021.
    m_smoothed += (frame - m_smoothed) * 0.1f;
    m_sinceShown += frame;
    if (m_sinceShown < kInterval) return;
    m_sinceShown = 0;
    if (Text* t = text.get()) t->text = Format(m_smoothed);
}
