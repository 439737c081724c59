/*
 * Runs one play from loading to the frame loop and joins the supply, input, executor, lantern and
 * ending units to the scene. StartGame builds the board, fills the supply and lets Update begin.
 * The intro then runs in two phases, and the second sets gameStarted. From there RunPlayFrame
 * refills the slots, moves the shots and reads touches until the play ends or is paused. Some work
 * is requested through flags that Update clears before it starts the matching routine. Much of the
 * rest forwards calls to the units.
 */
#include "gameplay/GameplayController.h"

#include "board/BubbleBoard.h"
#include "board/SoundCues.h"
#include "level/BubbleIds.h"
#include "board/IBubbleBoard.h"
#include "gameplay/AimMath.h"
#include "gameplay/ArrowController.h"
#include "gameplay/BubbleTint.h"
#include "board/FlightStep.h"
#include "gameplay/EndlessProgress.h"
#include "gameplay/GameManager.h"
#include "gameplay/HudWidgets.h"
#include "gameplay/IBoosterManager.h"
#include "gameplay/IBottle.h"
#include "gameplay/IGameSceneController.h"
#include "gameplay/ITutorialController.h"
#include "gameplay/Kid.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/MovingQueue.h"
#include "gameplay/PlayServices.h"
#include "gameplay/ProgressStore.h"
#include "gameplay/ScoreRules.h"
#include "gameplay/ScreenFit.h"
#include "gameplay/SupplyRules.h"
#include "gameplay/ThrowerMood.h"
#include "level/GlobalData.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"

// Copies the component base and the scene references. The host part and the controller's own
// members are not copied, so a copy does not share the running state of the play it came from.
GameplayController::GameplayController(const GameplayController& o)
    : Behaviour<GameplayController>(o), BoardHost(), GameplaySceneRefs(o) {}

void GameplayController::Awake() {
    Instance = this;
    BoardHost::SetCurrent(this);
    // Keeps Update idle until StartGame has finished its setup.
    m_callStarted = false;
}

void GameplayController::Start() {
    PlayServices::Call(PlayServices::PreloadInterstitial);
    m_superAim = m_antiBadboon = m_antiDeath = m_antiLanternDrain = false;
    HudWidgets::SetSortingOrder(txtRemain.get(), 1);
}

void GameplayController::OnDestroy() {
    // A controller that has already been replaced must leave its successor's registration alone.
    if (Instance == this) Instance = nullptr;
    BoardHost::Unregister(this);
}

IBubbleBoard* GameplayController::board() const { return m_board.get(); }

void GameplayController::RunRoutine(Routine routine, const char* name) { StartRoutine(std::move(routine), name); }

void GameplayController::SetProtections(bool antiBadboon, bool antiDeath, bool antiLanternDrain) {
    m_antiBadboon = antiBadboon;
    m_antiDeath = antiDeath;
    m_antiLanternDrain = antiLanternDrain;
}

// Reads and clears the request in one call, so that one request leads to one refresh.
bool GameplayController::TakeHudRequest() {
    const bool requested = m_needUpdateHUD;
    m_needUpdateHUD = false;
    return requested;
}

Vector3 GameplayController::LoadedSlotPosition() const {
    const GameObject* slot = LoadedPosition.get();
    return slot ? slot->transform().position() : Vector3{};
}

PlayfieldWalls GameplayController::Walls() { return BoardGeometry::Walls(); }


// Falls back to an orthographic size of 5 when there is no main camera. StartGame calls this
// before it creates a board, so the walls and the bubble radius are set by the time the board is
// laid out.
void GameplayController::ApplyScreenFit() {
    const Camera* cam = Camera::main();
    const ScreenFit fit =
        ScreenFit::For(Screen::width(), Screen::height(), cam ? cam->orthographicSize : 5, 0.05f, maxBubbleRadius);
    LeftWall = fit.LeftWall;
    RightWall = fit.RightWall;
    BoardGeometry::SetRadius(fit.BUBBLE_RADIUS);
}

void GameplayController::StartGame() {
    const bool puzzle = GlobalData::gameMode == GlobalData::GameMode::PUZZLE_MODE;
    // The tutorial explains puzzle levels; an endless play (on level 1) must not replay level 1's.
    if (ITutorialController* tut = tutorial.get()) tut->SetTutorialList(puzzle ? GlobalData::lstTutorial : std::vector<TutorialItem>{});
    ApplyScreenFit();
    // The board is loaded before the supply is filled below, because loading sets the number of
    // moves and the forced first colours.
    if (puzzle) LoadPuzzleLevel();
    else LoadEndlessBoard();
    m_levelText = std::to_string(GlobalData::GetCurrentLevel());
    for (const auto& label : txtLevelLabels) HudWidgets::SetText(label.get(), m_levelText);
    UpdateHUD();
    // With gameStarted false, Update goes to the intro and not to the play frame.
    gameStarted = gameEnded = m_paused = m_allLoadingDone = false;
    supply.InitPoolingBubble();
    supply.CreateBubbleBullet(-1);
    input.ResetForPlay();
    if (ArrowController* arrow = _shootArrow.get()) arrow->CreateDots();
    // Set last, so no frame runs on a play that is only partly set up.
    m_callStarted = true;
}

void GameplayController::LoadPuzzleLevel() {
    GameManager* gm = GameManager::currentInstance;
    const int level = GlobalData::GetCurrentLevel();
    if (gm) {
        gm->CurrentHighScore = ProgressStore::Shared().GetInt(LevelProgress::HighScoreKey(level), 0);
        gm->CurrentScore = 0;
        gm->RequiredResource = 1;
    }
    IBubbleBoard* newBoard = CreateBoard(ModePuzzlePrefab.get(), "puzzle");
    if (!newBoard) return;
    const MapData* map = newBoard->GetMapData();
    // Without map data or a manager the board stays in place, but moves, targets and star flags
    // are left as they were.
    if (!map || !gm) return;
    supply.SetMoves(map->moves);
    gm->bombFill = map->bombFill, gm->horzFill = map->horzFill, gm->snakeFill = map->snakeFill, gm->fireFill = map->fireFill;
    gm->forcedFirstBubble = map->forcedFirstBubble;
    gm->forcedSecondBubble = map->forcedSecondBubble;
    gm->targetPanda = map->target;
    for (int i = 0; i < 3; ++i) gm->StarTargets[i] = map->targets[static_cast<size_t>(i)];
    // Comes after the thresholds are copied, since the flags are placed from them.
    PlaceStarFlags();
    HudWidgets::SetText(txtTarget.get(), std::to_string(gm->result) + "/" + std::to_string(gm->targetPanda));
    // -1 is the same "no unlocked level" value that StoreVictory tests for.
    if (PlayServices::SetNewUnlockedLevel) PlayServices::SetNewUnlockedLevel(-1, false);
    if (IBottle* b = bottles.get()) b->ShowBottles();
    if (IBoosterManager* b = booster.get()) b->ShowBooster();
}

// Creates the board under the attach point and makes it the current one. On failure it logs,
// returns null and leaves m_board as it was, so callers must test the result.
IBubbleBoard* GameplayController::CreateBoard(GameObject* prefab, const char* mode) {
    GameObject* attach = BoardAttachPoint.get();
    GameObject* boardObj = prefab ? GameObject::Instantiate(prefab, attach ? &attach->transform() : nullptr) : nullptr;
    IBubbleBoard* newBoard = boardObj ? boardObj->GetComponent<IBubbleBoard>() : nullptr;
    if (!newBoard) {
        Log::Error(std::string("GameplayController: the ") + mode + " board template is missing or has no board");
        return nullptr;
    }
    boardObj->SetActive(true);
    // Set before the board is initialised, so code that runs during initialisation can already
    // reach it through board().
    m_board = newBoard;
    newBoard->InitBubbleBoard();
    return newBoard;
}

void GameplayController::LoadEndlessBoard() {
    GameManager* gm = GameManager::currentInstance;
    if (gm) {
        gm->CurrentHighScore = EndlessProgress::Best(ProgressStore::Shared());
        gm->CurrentScore = 0;
        gm->RequiredResource = 1;
    }
    IBubbleBoard* newBoard = CreateBoard(ModeEndlessPrefab.get(), "endless");
    if (!newBoard || !gm) return;
    supply.SetMoves(SupplyRules::ENDLESS_SUPPLY);
    // The first two shots take colours of the rows the board drew, as a level's forced ones do.
    gm->forcedFirstBubble = newBoard->GetRandomColor();
    // A separate draw, so the second colour may equal the first.
    gm->forcedSecondBubble = newBoard->GetRandomColor();
    gm->targetPanda = 0;
}

// Needs a live manager, which LoadPuzzleLevel has tested for before calling. Each flag is placed
// by its threshold measured against the third one.
void GameplayController::PlaceStarFlags() {
    const GameManager* gm = GameManager::currentInstance;
    for (int i = 0; i < 3; ++i) {
        HudWidgets::SetAnchoredX(StarTargetFlags[i].get(), ScoreRules::StarFlagPosition(gm->StarTargets[i], gm->StarTargets[2]));
    }
}

// Does nothing before StartGame has finished. The intro check also receives the frames of a paused
// or ended play, but once both intro flags are set it has nothing left to do.
void GameplayController::Update() {
    if (!m_callStarted) return;
    if (!gameStarted || gameEnded || m_paused) WaitForIntro();
    else RunPlayFrame();
    IBubbleBoard* b = board();
    if (NeedExecutingBubbleList) {
        // Cleared before the routine starts, so a request raised while the lists are being worked
        // off is kept for a later frame. The question bubble flag below is handled the same way.
        NeedExecutingBubbleList = false;
        StartRoutine(executor.ExecuteBubbleLists(), "ExecuteBubbleLists");
    } else if (const Bubble* loaded = supply.Loaded().get();
               m_superAim && booster && loaded && (loaded->isMoving || input.ShootDelay() > 0 || (b && b->IsMoving()))) {
        StartRoutine(ToogleBlurBubbles(false, 1.3f), "ToogleBlurBubbles");
    }
    if (NeedUpdateQuestionBubble) {
        NeedUpdateQuestionBubble = false;
        StartRoutine(executor.UpdateQuestionMarkBubbles(0.8f), "UpdateQuestionMarkBubbles");
    }
    UpdateHUD();
}

// Works in two stages. Once the board has loaded, it shows the scene and starts the camera scroll.
// After that, a press or a new touch during the scroll cuts it short and goes straight to the
// second phase.
void GameplayController::WaitForIntro() {
    IBubbleBoard* b = board();
    if (!m_allLoadingDone && b && b->isDoneLoading()) {
        if (gameSceneController) gameSceneController->ShowGameScene();
        StartRoutine(StartGamePhase1(), "StartGamePhase1");
        supply.UpdateBulletBubbles();
        return;
    }
    if (m_allLoadingDone && !m_phase1Ended) {
        bool began = Input::GetMouseButtonDown(0);
        for (int i = 0; i < Input::touchCount() && !began; ++i) began = Input::GetTouch(i).phase == TouchPhase::Began;
        if (!began) return;
        // Set at once, so a second tap cannot start the second phase again.
        m_phase1Ended = true;
        // Ends the first phase while it is still waiting; otherwise it would start the second
        // phase a second time. This stops all routines of the controller, so nothing else that
        // must survive a tap should be running on it during the intro.
        StopAllRoutines();
        StartRoutine(StartGamePhase2(), "StartGamePhase2");
    }
}

// The order matters: the queue is topped up first, then the waiting slot is filled, then the
// loaded slot is fed from it. Shots move next, and touches are read after that, so aiming works on
// this frame's slots. The arrow is drawn last, from the input just read.
void GameplayController::RunPlayFrame() {
    input.TickShootDelay(Time::deltaTime());
    if (GlobalData::gameMode == GlobalData::GameMode::ENDLESS_MODE) supply.KeepQueueAtLeast(SupplyRules::ENDLESS_KEPT_QUEUE);
    if (!supply.Waiting()) supply.CreateBubbleBullet(-1);
    const Bubble* waiting = supply.Waiting().get();
    // The waiting bubble moves up only when the loaded slot is empty, the thrower is not throwing
    // and the bubble itself stands still.
    if (!supply.Loaded() && waiting && !input.Throwing() && !waiting->isMoving) supply.LoadBubbleBullet();
    // Touches are let through again only when no shot is left in flight.
    if (_flyingBubbles.empty() && touchableArea) touchableArea->SetEnabled(true);
    if (input.TakeFlightRequest()) UpdateFlyingBubbles();
    if (needUpdateBullet) supply.UpdateBulletBubbles();
    UpdateThrowerMood();
    input.UpdateTouchInput();
    UpdateArrow();
}

// Switches between Idle and Worried by the length of the queue. Eight queued bubbles, with the
// loaded and the waiting one, make the ten that the notice speaks of. Each change needs the
// opposite mood, so the notice starts once per change and not on every frame. A play that begins
// with eight or fewer turns Worried before its first shot, and then shows no notice unless the
// queue grows to nine and shrinks again.
void GameplayController::UpdateThrowerMood() {
    const size_t queued = supply.Queue().size();
    if (queued <= 8 && !input.Throwing() && input.Mood() == ThrowerMood::Idle) {
        input.SetMood(ThrowerMood::Worried);
        if (_10moveLeft && input.ShootCount() >= 1) StartRoutine(ending.Appear10MoveLeftPopup(), "Appear10MoveLeftPopup");
    } else if (queued >= 9 && !input.Throwing() && input.Mood() == ThrowerMood::Worried) {
        input.SetMood(ThrowerMood::Idle);
    }
}

// The score is written on every call. The remaining count is written only on request, and the
// request is kept until the supply has a queue to count.
void GameplayController::UpdateHUD() {
    if (const GameManager* gm = GameManager::currentInstance)
        HudWidgets::SetText(txtScore.get(), ScoreRules::FormatScore(gm->CurrentScore));
    if (supply.HasQueue() && m_needUpdateRemain) {
        HudWidgets::SetText(txtRemain.get(), std::to_string(supply.RemainingCount()));
        m_needUpdateRemain = false;
    }
}

Routine GameplayController::StartGamePhase1() {
    // Set before the first wait, so WaitForIntro does not start this phase again on the next frame
    // and begins to listen for a tap.
    m_allLoadingDone = true;
    co_await Wait(0.5f);
    const IBubbleBoard* b = board();
    const MapData* map = b ? const_cast<IBubbleBoard*>(b)->GetMapData() : nullptr;
    // The scroll time grows with the height of the level: 20 rows take 20 times moveTimeARow.
    // Without a map it is 0 and the camera moves at once. It is kept in a member because the
    // second phase works out the remaining time from it.
    m_camMoveTime = moveTimeARow * static_cast<float>(map ? map->mapSizeY : 0);
    if (Camera* cam = Camera::main()) {
        MovingQueue* mover = cam->gameObject()->GetComponent<MovingQueue>();
        if (!mover) mover = cam->gameObject()->AddComponent<MovingQueue>();
        const Vector3 p = cam->transform()->position();
        mover->moveTo({p.x, 0, p.z}, m_camMoveTime);
    }
    co_await Wait(m_camMoveTime);
    // From here a tap is ignored, since the second phase is about to start anyway.
    m_phase1Ended = true;
    StartRoutine(StartGamePhase2(), "StartGamePhase2");
}

// Finishes the scroll, shows the lanterns and the ready notice, then opens the play. It is reached
// either from the end of the first phase or from a tap during it.
Routine GameplayController::StartGamePhase2() {
    if (Camera* cam = Camera::main()) {
        if (MovingQueue* mover = cam->gameObject()->GetComponent<MovingQueue>()) {
            // The running scroll is stopped first, or two moves would pull on the camera together.
            mover->StopAllRoutines();
            // The rest of the scroll runs 3.5 times as fast: with a scroll of 7 seconds and 3.5
            // already moved, (7 - 3.5) / 3.5 leaves 1 second.
            const float remaining = (m_camMoveTime - mover->TimeMoved) / 3.5f;
            const Vector3 p = cam->transform()->position();
            mover->moveTo({p.x, 0, p.z}, remaining);
            co_await Wait(remaining);
        }
    }
    if (IBottle* b = bottles.get()) b->AppearBottles();
    // The boosters stay disabled until gameStarted is set below, so none can be used during the
    // ready notice.
    if (IBoosterManager* b = booster.get()) b->SetInteractable(false);
    co_await Wait(0.6f);
    if (GameObject* ready = ReadyGoText.get()) {
        ready->SetActive(true);
        if (auto* anim = ready->GetComponent<Animator>()) anim->Play("ReadyGoAppear");
    }
    SoundCues::Play(SoundCue::ReadyGo);
    co_await Wait(1);
    if (ITutorialController* tut = tutorial.get()) tut->ShowTutorial(GlobalData::GetCurrentLevel(), TutorialAppear::afterReadyGo);
    // This switches Update from the intro to the play frame. It comes after the tutorial call, so
    // the tutorial is asked for before the first frame of play.
    gameStarted = true;
    if (gameSceneController) gameSceneController->SetPauseInteractable(true);
    if (IBoosterManager* b = booster.get()) b->SetInteractable(true);
}

// With blur true, every bubble marked as blurred gets its white colour back. With false, the
// booster panel is given the loaded bubble's id, part name and effect again.
Routine GameplayController::ToogleBlurBubbles(bool blur, float wait) {
    // Taken before the wait, so the bubble meant is the one loaded at the time of the call, even
    // if another has moved up since.
    const Ref<Bubble> loaded = supply.Loaded();
    co_await Wait(wait);
    if (blur) {
        IBubbleBoard* b = board();
        BubbleList* list = b ? b->GetBubbleList() : nullptr;
        for (const auto& r : list ? *list : BubbleList{})
            if (Bubble* bubble = r.get(); bubble && bubble->IsBlured()) BubbleTint::Restore(*bubble);
    } else if (loaded && booster) {
        GameObject* showing = loaded->ShowingPart.get();
        booster->UpdateColor(loaded->ID, showing ? showing->name : std::string(), loaded->effectID);
    }
}

Vector2 GameplayController::GetVelocity(float angle) { return AimMath::GetVelocity(angle, _FlyingSpeedDiv); }

// Static, so the extra bubble offer can call it without holding a controller. It does nothing when
// no play is live.
void GameplayController::AddExtraShoot(int n) {
    if (Instance) Instance->Add10ExtraShoot(n);
}

// Adding the same kit twice has no effect, so the lose sequence, which goes through this list,
// handles each kit once.
void GameplayController::AddKitToKitList(Kid* kid) {
    if (!kid) return;
    for (const auto& k : m_kits)
        if (k.get() == kid) return;
    m_kits.emplace_back(kid);
}

// 0 and 1 recolour the loaded bubble, or the waiting one when the loaded slot is empty: 1 makes it
// Morph, 0 makes it RandomA. 2 upgrades the aim arrow instead. Other ids are ignored.
void GameplayController::PowerUp(int id) {
    if (id == 2) {
        input.UpgradeArrow();
        return;
    }
    if (id != 0 && id != 1) return;
    Bubble* target = supply.Loaded() ? supply.Loaded().get() : supply.Waiting().get();
    if (target) target->SetBubbleColor(id == 1 ? BubbleId::Morph : BubbleId::RandomA, 0, false, BubbleSubtype::None, -1);
}

void GameplayController::UpdateBottleStatus(int id, bool forced) { lanterns.UpdateBottleStatus(id, forced); }

void GameplayController::DrainLanterns() {
    if (IBottle* b = bottles.get()) b->DrainLanterns();
}

void GameplayController::PopLanternFill(int colourId, Vector3 position) { lanterns.PopLanternFill(colourId, position); }

void GameplayController::SetActiveAntiBooster(int type) {
    if (IBoosterManager* b = booster.get()) b->SetActiveAntiBooster(type);
}

// Reads 0 when there is no manager, as do the score and target getters below.
int GameplayController::RescuedKits() const { return GameManager::currentInstance ? GameManager::currentInstance->result : 0; }

int GameplayController::CurrentScore() const {
    return GameManager::currentInstance ? GameManager::currentInstance->CurrentScore : 0;
}

int GameplayController::TargetKits() const {
    return GameManager::currentInstance ? GameManager::currentInstance->targetPanda : 0;
}

void GameplayController::StartReduceShootTrigger(Vector3 position) {
    StartRoutine(executor.ReduceShootTrigger(position), "ReduceShootTrigger");
}

void GameplayController::StartAddShootTrigger(Vector3 position) {
    StartRoutine(executor.AddShootTrigger(position), "AddShootTrigger");
}

// Gives the origin when the scene has no counter, so callers always get a usable position.
Vector3 GameplayController::KitCollectionPoint() {
    const GameObject* counter = CFP.get();
    return counter ? counter->transform().position() : Vector3{};
}

void GameplayController::ReleaseKit(GameObject* kit, Vector3 position) {
    if (!kit) return;
    Kid* kid = kit->GetComponentInChildren<Kid>(true);
    AddKitToKitList(kid);
    // Detached first, so the scale and position set next are not relative to a former parent.
    kit->transform().SetParent(nullptr, true);
    kit->transform().localScale = {1, 1, 1};
    kit->transform().SetPosition(position);
    kit->SetActive(true);
    // Started last, when the kit is active and stands at its release position. A kit without a Kid
    // component is still shown, but is not set moving.
    if (kid) kid->Move();
}

// Adds a mover on first use, so the tween helpers work on any object without preparation.
static MovingQueue* MoverOf(GameObject* obj) {
    MovingQueue* mover = obj->GetComponent<MovingQueue>();
    return mover ? mover : obj->AddComponent<MovingQueue>();
}

void GameplayController::tweenTo(GameObject* obj, Vector3 destination, float duration, Vector3 manipulate,
                                 float delayTime) {
    if (!obj) return;
    MovingQueue* mover = MoverOf(obj);
    // The routine runs on the object's own mover, so stopping the controller's routines, as a tap
    // in the intro does, leaves this motion running.
    mover->StartRoutine(mover->tweenTo(destination, duration, manipulate, {}, delayTime), "tweenTo");
}

// Unlike tweenTo, this returns the motion as a routine for the caller to run. A null object gives
// an empty routine, and no start delay is used.
Routine GameplayController::MoverRoutine(GameObject* obj, Vector3 destination, float duration, Vector3 manipulate,
                                         bool local) {
    if (!obj) return Routine();
    MovingQueue* mover = MoverOf(obj);
    return local ? mover->tweenToLocal(destination, duration, manipulate, {})
                 : mover->tweenTo(destination, duration, manipulate, {}, 0);
}
