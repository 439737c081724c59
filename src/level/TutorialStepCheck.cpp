/*
 * Tests one tutorial step against the values the game knows and throws at the first that does not
 * fit. Check takes key paths from the step's reader, so the error points at the right place in the
 * list file, and hands each arrow to CheckArrow with its path ready made.
 */
#include "level/TutorialStepCheck.h"

#include "level/AttributeError.h"
#include "level/AttributeReader.h"
#include "level/TutorialArt.h"
#include "level/TutorialItem.h"
#include "level/TutorialTexts.h"
#include "platform/core/LogValue.h"

#include <algorithm>
#include <initializer_list>

namespace {

// An enum cast from a file's number may match no enumerator, so it is compared with an explicit
// list. A new enumerator must also join its list below, or steps using it are refused.
template <class E>
bool OneOf(E value, std::initializer_list<E> known) {
    return std::find(known.begin(), known.end(), value) != known.end();
}

// Throws on every call, so no check after a failed one runs.
void Refuse(const std::string& keyPath, const std::string& problem) { throw AttributeError(keyPath, problem); }

}  // namespace

void TutorialStepCheck::Check(const TutorialItem& item, const AttributeReader& step) {
    using A = TutorialAppear;
    using D = DismissMethod;
    if (!OneOf(item.tutorialAppear, {A::afterReadyGo, A::afterFirstThrow, A::levelIsSelected, A::laternFill,
                                     A::laternIsFull, A::onWinEvent, A::onLoseEvent, A::firstCoinAward,
                                     A::coinStoreOpen}))
        Refuse(step.PathOf("@tutorialAppear"), std::to_string(static_cast<int>(item.tutorialAppear)) + " is no trigger");
    if (!OneOf(item.dismissMethod, {D::afterFiveSecond, D::afterClick, D::eitherFiveSecondOrClick, D::swapClick,
                                    D::laternToFill, D::buySomething}))
        Refuse(step.PathOf("@dismissMethod"), std::to_string(static_cast<int>(item.dismissMethod)) + " is no dismiss method");
    // Only an unknown name is refused; a known name whose text is "" passes.
    if (!TutorialTexts::Find(item.text)) Refuse(step.PathOf("@text"), LogValue::Quoted(item.text) + " names no tutorial text");
    // An empty name is a text step; any other name must be a card, or the step would show its
    // card's text without a card and hide as if it had one.
    if (!item.useArtPrefab.empty() && TutorialArt::SpriteOf(item.useArtPrefab).empty())
        Refuse(step.PathOf("@useArtPrefab"), LogValue::Quoted(item.useArtPrefab) + " names no picture");
    for (size_t i = 0; i < item.tutorialArrows.size(); ++i)
        CheckArrow(item.tutorialArrows[i], step.PathOf("TutorialArrow") + "[" + std::to_string(i) + "]");
}

// For the second arrow the path ends in "TutorialArrow[1]", counted from 0, and "/@direction" is
// added here.
void TutorialStepCheck::CheckArrow(const TutorialArrowItem& arrow, const std::string& path) {
    using Dir = Direction;
    if (!OneOf(arrow.direction, {Dir::up, Dir::down, Dir::left, Dir::right}))
        Refuse(path + "/@direction", std::to_string(static_cast<int>(arrow.direction)) + " is no direction");
}
