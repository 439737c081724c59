#pragma once
#include <string>

#include "economy/Configurations.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Image;
class Text;

/// One offered item as the map's pre-level offer and the store show it.
class BoosterItem : public Behaviour<BoosterItem> {
public:
    Configurations::BoosterItem item = Configurations::RAINBOW;
    Ref<Text> price;
    Ref<Image> icon;
    std::string desc;
    Ref<Text> count;
};
