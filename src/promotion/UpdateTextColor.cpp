/*
 * Sets a text's colour once, on Awake, and keeps the alpha it already had.
 */
#include "promotion/UpdateTextColor.h"

#include "platform/ui/Text.h"

void UpdateTextColor::Awake() {
    // The channels are floats, so 51 / 255 gives 0.2 where integers would give 0.
    if (Text* t = txt.get()) t->color = Color(r / 255, g / 255, b / 255, t->color.a);
}
