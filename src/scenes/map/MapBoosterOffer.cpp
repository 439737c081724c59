#include "scenes/map/MapBoosterOffer.h"

#include "platform/core/Random.h"

void MapBoosterOffer::Draw(int& a, int& b) {
    constexpr int kOffered = 4;  // rainbow, super aim, super swap, dragon egg
    a = Random::Range(0, kOffered);
    do b = Random::Range(0, kOffered);
    while (b == a);
}
