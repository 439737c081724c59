#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gameplay/ITutorialController.h"
#include "level/TutorialItem.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class BoosterManager;
class Button;
class GameplayController;
class ITutorialAnchors;
class Routine;
class Image;
class Text;

/// The help steps of the first levels: at each moment the play raises, the steps of the level
/// show as a text bubble or a picture card with the cat, with arrows at what they name. A step
/// holds back shots and the pause until the player does what it asks (a tap, a swap, a lantern
/// use, a purchase) or its time runs out; it may fill lanterns and give the first booster of
/// its kind for free.
class TutorialController : public Behaviour<TutorialController, ITutorialController> {
public:
    static inline TutorialController* instance = nullptr;
    /// Seconds the play is held after a step shows, before its dismissal is armed.
    static constexpr float LOCK_TIME = 0.8f;
    /// Seconds a timed step stays.
    static constexpr float FINISH_TIME = 6.0f;
    static constexpr float CAT_DELAY = 0.3f;
    static constexpr float CARD_HIDE_TIME = 0.5f;
    static constexpr const char* CARD_HIDE_STATE = "CanvasScaleDown";

    /// What dismissed the last step.
    enum WaitCode { NOT_DONE = 0, DONE_TIME = 1, DONE_CLICK = 2, DONE_SWAP = 3, DONE_LANTERN = 4, DONE_COIN = 5 };

    std::vector<TutorialItem> list;
    TutorialItem ItemShowing;
    Ref<BoosterManager> booster;
    Ref<Button> PauseButton;
    Ref<GameplayController> _gamePlayController;
    /// The text bubble, its text, and the first arrow (copies go under the bubble's parent).
    ObjectRef helpContent;
    Ref<Text> txt;
    ObjectRef arrow;
    /// The picture card, its picture and its text; the pictures follow the catalogue's art list.
    ObjectRef tutorial;
    Ref<Image> tutorialSprite;
    Ref<Text> tutorialText;
    std::vector<std::string> TutorialIcon;
    /// Where a booster the step introduces stands; zero when none.
    Vector3 arrowPos;
    bool isShowingHelp = false;
    int waitDone = NOT_DONE;
    /// Where the arrows' anchors stand on this screen; absent, arrows take their list positions.
    std::shared_ptr<ITutorialAnchors> anchors;

    void Awake() override;
    void OnDestroy() override;

    void SetTutorialList(const std::vector<TutorialItem>& items) override { list = items; }
    void ShowTutorial(int level, TutorialAppear value) override;

    void HideTutorial(TutorialItem item);
    Routine Hide(TutorialItem item);
    Routine LockGamePlay();
    Routine ShowCat();
    void CreateTutorialArrow(const TutorialItem& item);
    void setFillLantern(const TutorialItem& itemShowing);
    void SetBoosterProperties(GameObject* obj, const std::string& keyitem, const std::string& promotion);
    Routine WaitToFinishTime();
    Routine WaitToClick();
    Routine WaitToSwap();
    Routine WaitToFillLantern();
    Routine WaitToCoinTutorial();

private:
    void ShowOne(const TutorialItem& item, int level, TutorialAppear value);
    void IntroduceBooster(const std::string& sui);
    void ArmWait(DismissMethod method);
    void FillAtOnce(const TutorialItem& item);
    void ShowHelp(const TutorialItem& item);
    void ShowCard(const TutorialItem& item, int index);
    void SetPause(bool interactable);
    GameObject* Cat() const;
};
