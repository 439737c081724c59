/*
 * Keeps the one registered display and passes awarded points to it; a display unregisters itself
 * when destroyed, leaving no dangling pointer behind.
 */
#include "board/PointsDisplay.h"

PointsDisplay::~PointsDisplay() { Unregister(this); }

PointsDisplay* PointsDisplay::Current() { return s_current; }

void PointsDisplay::SetCurrent(PointsDisplay* display) { s_current = display; }

void PointsDisplay::Unregister(PointsDisplay* display) {
    if (s_current == display) s_current = nullptr;
}

void PointsDisplay::Report(Vector3 at, int points) {
    if (s_current && points > 0) s_current->ShowPoints(at, points);
}
