#pragma once
#include "platform/core/Ref.h"

class Image;
class Text;

/// One booster offered by the map's play dialog: the booster number and what shows it.
struct MapBoosterOffer {
    int booster = 0;
    Ref<Image> icon;
    Ref<Text> price;
    Ref<Text> desc;

    /// Two different booster numbers from 0 to 3: the first uniform, the second drawn again
    /// until it differs.
    static void Draw(int& a, int& b);
};
