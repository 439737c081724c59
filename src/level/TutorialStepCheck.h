#pragma once
#include <string>

class AttributeReader;
struct TutorialArrowItem;
struct TutorialItem;

/// Refuses a tutorial step whose values the game cannot show: a trigger, dismiss method or
/// arrow direction that has no meaning, a text name that no tutorial text carries, a picture
/// name that is no card. Throws AttributeError naming the key as `step` names its keys.
class TutorialStepCheck {
public:
    static void Check(const TutorialItem& item, const AttributeReader& step);

private:
    static void CheckArrow(const TutorialArrowItem& arrow, const std::string& path);
};
