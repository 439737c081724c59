#pragma once
#include <string>
#include <vector>

/// The picture cards a tutorial step may show, by the names the tutorial list file uses. The
/// catalogue's art list and the scene's card pictures follow this order.
class TutorialArt {
public:
    /// Every card name, in the order of the scene's pictures.
    static const std::vector<std::string>& Names();
    /// The sprite that draws the card of that name; "" for a name that is no card.
    static std::string SpriteOf(const std::string& name);
};
