#pragma once
#include "platform/core/Ref.h"

class Text;

/// The texts of one free-coin offer.
struct GetFreeCoinItem {
    Ref<Text> coin, name, description;
};
