/*
 * Looks up a count text by position, so the table's order must follow the item numbers.
 */
#include "economy/BoosterTextCount.h"

#include "platform/ui/Text.h"

Text* BoosterTextCount::At(int item) const {
    const Ref<Text>* const texts[] = {&rainbow, &superAim, &superSwap, &dragonEgg, &antiBadboon, &antiDeath, &antiLaternDrain};
    return item >= 0 && item < 7 ? texts[item]->get() : nullptr;
}
