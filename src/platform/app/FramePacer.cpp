/*
 * Counts due logic frames by moving a deadline forward one period at a time.
 */
#include "platform/app/FramePacer.h"

FramePacer::FramePacer(double period, int maxCatchUp)
    : m_period(period > 0 ? period : 1.0 / 60.0), m_maxCatchUp(maxCatchUp > 0 ? maxCatchUp : 1) {}

void FramePacer::Reset(double now) { m_next = now; }

int FramePacer::TakeDueFrames(double now) {
    int due = 0;
    while (due < m_maxCatchUp && now + kEarlySlack >= m_next) {
        ++due;
        m_next += m_period;
    }
    // With the defaults, a stall of ten periods yields three frames, then the deadline restarts
    // one period from now.
    if (now + kEarlySlack >= m_next) m_next = now + m_period;
    return due;
}

double FramePacer::SecondsUntilNext(double now) const {
    const double left = m_next - kEarlySlack - now;
    return left > 0 ? left : 0;
}
