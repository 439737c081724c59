/*
 * Reworks the HUD of a built game scene for endless play. Build switches off the puzzle parts,
 * adds the labels, the row counter and the lose line, and keeps references to whatever changes
 * during play. Update then reads the current GameManager and the board each frame and refreshes
 * the texts and the line. The wording is left to three static functions that depend only on the
 * numbers passed in.
 */
#include "scenes/game/EndlessHud.h"

#include "board/BoardGeometry.h"
#include "board/EndlessBoard.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/HudWidgets.h"
#include "gameplay/IBoosterManager.h"
#include "gameplay/ScoreRules.h"
#include "platform/core/GameObject.h"
#include "platform/render/TextMesh.h"
#include "scenes/game/GameSceneController.h"
#include "scenes/game/GameSceneHud.h"
#include "scenes/game/GameSceneLayout.h"
#include "scenes/game/SceneArt.h"

namespace {
constexpr int kTextOrder = GameSceneHud::kSortingOrder + 4;
constexpr int kLineOrder = -80;  // over the background, under the bubbles
constexpr float kLineArtWidth = 5.6f;  // world width of the line's art at scale 1
constexpr float kUiArt = 100;           // UI art is authored in canvas pixels
constexpr int kPlateOrder = GameSceneHud::kSortingOrder + 1;

// Turns a point measured from the canvas corner into one measured from its centre, for use under
// the HUD: on a 540 by 960 canvas, (270, 960) becomes (0, 480).
Vector3 Local(const GameSceneLayout& l, Vector2 canvasPoint) {
    return {canvasPoint.x - l.canvas.x / 2, canvasPoint.y - l.canvas.y / 2, 0};
}

GameObject* HudText(const char* name, Transform& hud, const GameSceneLayout& l, Vector2 at, float size) {
    TextMesh* label = SceneArt::Label(name, "", &hud, Local(l, at), size, kTextOrder);
    label->color = Color(1, 0.97f, 0.86f, 1);
    return label->gameObject();
}

// A name the HUD does not hold is skipped, so the list of parts may include absent ones.
void SwitchOff(Transform& hud, const char* name) {
    if (Transform* t = hud.Find(name)) t->gameObject()->SetActive(false);
}
}  // namespace

// Returns null, with nothing changed, when the camera has no "HUD" child.
EndlessHud* EndlessHud::Build(const GameSceneLayout& l, Transform& camera, GameplayController& c,
                              GameSceneController& scene) {
    Transform* hud = camera.Find("HUD");
    if (!hud) return nullptr;
    SwitchOffPuzzleParts(*hud, c);
    auto* view = GameObject::Create("EndlessHud")->AddComponent<EndlessHud>();
    view->play = &c;
    const Vector2 plate = l.levelPlate.center();
    SceneArt::Label("EndlessCaption", "Endless", hud, Local(l, plate), 20, kTextOrder)->color = Color(1, 0.97f, 0.86f, 1);
    view->bestLabel = HudText("txtBest", *hud, l, l.starBar.center(), 22);
    const Vector2 counter = l.kitCounter.center();
    SceneArt::Sprite("RowCounter", "hud_row_counter", hud, Local(l, counter), kUiArt, kPlateOrder);
    // Shifted 14 canvas pixels from the counter's centre, so that the text stands beside the row
    // icon.
    view->nextRowLabel = HudText("txtNextRow", *hud, l, {counter.x + 14, counter.y}, 18);
    // Made without a parent, at the origin; PlaceLoseLine gives it its place and width on each
    // Update.
    view->loseLine = SceneArt::Sprite("LoseLine", "endless_lose_line", nullptr, {}, 1, kLineOrder);
    // The menu and both children are optional. The title is written once, while the message is
    // kept for Update because it follows the score.
    if (GameObject* menu = scene.LoseMenu.get()) {
        if (Transform* title = menu->transform().Find("Title")) HudWidgets::SetText(title->gameObject(), "Game Over");
        if (Transform* message = menu->transform().Find("Message")) view->loseMessage = message->gameObject();
    }
    return view;
}

void EndlessHud::SwitchOffPuzzleParts(Transform& hud, GameplayController& c) {
    for (const char* name : {"LevelCaption", "txtLevel", "StarBarFrame", "Starbar", "StarFlags", "CFP", "KitFace", "txtTarget",
                             "BabySavedHolder"})
        SwitchOff(hud, name);
    // The supply never runs out, so there is no count to show.
    if (GameObject* remain = c.txtRemain.get()) remain->SetActive(false);
    // Boosters are set up with a puzzle level only: the bar would offer what the play refuses.
    if (IBoosterManager* bar = c.booster.get()) bar->gameObject()->SetActive(false);
}

void EndlessHud::Update() {
    const GameManager* gm = GameManager::currentInstance;
    const GameplayController* c = play.get();
    // Null when there is no controller, no board or a board of another kind. The row text then
    // keeps its last value, while the scores are still refreshed.
    const auto* board = c ? dynamic_cast<const EndlessBoard*>(c->board()) : nullptr;
    if (!gm) return;
    // The best climbs with the score once it is passed: 1,000 stored and 1,200 scored shows 1,200.
    // The lose text below gets the stored best instead, so that it can compare the two.
    HudWidgets::SetText(bestLabel.get(), BestText(std::max(gm->CurrentHighScore, gm->CurrentScore)));
    if (board) HudWidgets::SetText(nextRowLabel.get(), NextRowText(board->shotsUntilRow));
    HudWidgets::SetText(loseMessage.get(), LoseText(gm->CurrentScore, gm->CurrentHighScore));
    PlaceLoseLine();
}

void EndlessHud::PlaceLoseLine() {
    GameObject* line = loseLine.get();
    if (!line) return;
    // The line a row's bubbles must stay above: the bottom edge of a row resting on it.
    const float y = EndlessBoard::LoseLine() - BoardGeometry::BUBBLE_RADIUS / 2;
    // Stretched sideways only, from wall to wall: walls at -2.8 and 2.8 give a width of 5.6 and a
    // scale of 1. Reading the walls each frame matters because they are fitted only when the game
    // starts.
    const float width = BoardGeometry::RightWall - BoardGeometry::LeftWall;
    line->transform().SetPosition({(BoardGeometry::LeftWall + BoardGeometry::RightWall) / 2, y, 0});
    line->transform().localScale = {width / kLineArtWidth, 1, 1};
}

std::string EndlessHud::BestText(int best) { return "Best " + ScoreRules::FormatScore(best); }

// One shot or fewer reads "Next!"; 2 reads "In 2".
std::string EndlessHud::NextRowText(int shotsUntilRow) {
    return shotsUntilRow <= 1 ? "Next!" : "In " + std::to_string(shotsUntilRow);
}

// The comparison includes equality, so a new best is still announced if the stored best has
// already been raised to the score; matching an old best counts too. A score of 0 is never
// announced, even against a best of 0.
std::string EndlessHud::LoseText(int score, int best) {
    const std::string scoreText = "Score " + ScoreRules::FormatScore(score);
    return score >= best && score > 0 ? scoreText + "\nA new best!" : scoreText + "\nBest " + ScoreRules::FormatScore(best);
}
