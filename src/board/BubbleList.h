#pragma once
#include <vector>

#include "platform/core/Ref.h"

class Bubble;

/// A list of bubbles that lives across frames; entries read as empty once their bubble is gone.
using BubbleList = std::vector<Ref<Bubble>>;
