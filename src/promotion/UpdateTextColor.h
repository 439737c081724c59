#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

/// Gives a text its colour from 0..255 channels when it is created.
class UpdateTextColor : public Behaviour<UpdateTextColor> {
public:
    Ref<Text> txt;
    float r = 255, g = 255, b = 255;

    void Awake() override;
};
