/*
 * Loads the game scene at various screen sizes and checks its wiring, its layout, its drawn
 * pictures and its answers to touches and the back key. Each test begins with Load, after which
 * the fixture's controller, engine and renderer refer to the running scene. Expected positions
 * come from GameSceneLayout computed for the same size, and notch where there is one, that was
 * given to Load, so the two must be kept in step. Animations and fades are given a number of
 * frames before their result is checked. Pictures are judged by their placeholder count and, in
 * some tests, by how many distinct colours they hold.
 */
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "level/BubbleIds.h"
#include "board/IBubbleBoard.h"
#include "gameplay/HudWidgets.h"
#include "gameplay/IGameSceneController.h"
#include "gameplay/MovingQueue.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/game/GameSceneLayout.h"
#include "scenes/game/GameSceneFixture.h"

namespace {

// Distinct colours on a grid of sample points of the picture; 0 when it cannot be read.
size_t SampledColours(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return 0;
    // Converted to a format of four bytes per pixel, so each pixel can be read as one 32-bit value
    // whatever the PNG held. The conversion makes a new surface, so the loaded one can be freed at
    // once.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    std::set<uint32_t> colours;
    // Every seventh pixel both ways: a 540x960 picture gives 78 by 138, or 10764 samples. The
    // pitch is in bytes, so a quarter of it is the step between rows in pixels, and the mask drops
    // the unused top byte.
    for (int y = 0; y < rgb->h; y += 7)
        for (int x = 0; x < rgb->w; x += 7)
            colours.insert(static_cast<const uint32_t*>(rgb->pixels)[y * rgb->pitch / 4 + x] & 0xFFFFFFu);
    SDL_FreeSurface(rgb);
    return colours.size();
}

using GameSceneTest = GameSceneFixture;

TEST_F(GameSceneTest, SitsAtItsBuildIndexWithTheControllerOnItsNamedObject) {
    Load(540, 960);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 3);
    GameObject* obj = GameObject::Find("GameSceneController");
    ASSERT_NE(obj, nullptr);
    // The fixture's controller must be the very component on the named object, not another
    // instance.
    EXPECT_EQ(obj->GetComponent<GameplayController>(), c);
    EXPECT_EQ(c->gameSceneController.get(), GameSceneController::instance);
}

TEST_F(GameSceneTest, EveryObjectThePlayUsesIsThereByName) {
    Load(540, 960);
    // Looked up by name by the board, the kits and the play.
    for (const char* name : {"GameSceneController", "BabySaved", "Main Camera"})
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    // Each field is paired with the name its object must carry, so a field wired to the wrong
    // object fails as well as an empty one.
    const std::pair<GameObject*, const char*> refs[] = {
        {c->BoardAttachPoint.get(), "BoardAttachPoint"},     {c->LoadedPosition.get(), "LoadedPosition"},
        {c->WaitingPosition.get(), "WaitingPosition"},       {c->PosWaitingPosition.get(), "PosWaitingPosition"},
        {c->touchableArea->gameObject(), "touchableArea"},   {c->swapBubbleArea->gameObject(), "swapBubbleArea"},
        {c->_shootArrow->gameObject(), "_shootArrow"},       {c->txtScore.get(), "txtScore"},
        {c->txtRemain.get(), "txtRemain"},           {c->txtTarget.get(), "txtTarget"},
        {c->Starbar.get(), "Starbar"},                       {c->ReadyGoText.get(), "ReadyGoText"},
        {c->_10moveLeft.get(), "_10moveLeft"},               {c->FinishGameAnimator.get(), "FinishGameAnimator"},
        {c->ComboDisplayer.get(), "ComboDisplayer"},         {c->ComboNumText.get(), "ComboNumText"},
        {c->CFP.get(), "CFP"},                               {c->BabySaved.get(), "BabySaved"},
        {GameSceneController::instance->PauseButton->gameObject(), "PauseButton"},
        {GameSceneController::instance->FadeObject.get(), "FadeObject"},
    };
    for (const auto& [obj, name] : refs) {
        // Stops here on a null, since the next line reads the object's name.
        ASSERT_NE(obj, nullptr) << name;
        EXPECT_EQ(obj->name, name);
    }
    EXPECT_NE(c->board(), nullptr);
    // For these and the prefabs below only presence is checked, not the name.
    EXPECT_TRUE(c->touchableArea && c->swapBubbleArea && c->skeAnim && c->_shootArrow && c->MoveControl);
    EXPECT_TRUE(c->BubblePrefab && c->ModePuzzlePrefab && c->Particle && c->subBubbleTextPrefab &&
                c->addBubbleTextPrefab);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(c->StarTargetFlags[i] && c->StarDisplayGame[i]) << i;
    // Asserted first because the next line reads element 0.
    ASSERT_EQ(c->txtLevelLabels.size(), 1u);
    EXPECT_EQ(HudWidgets::GetText(c->txtLevelLabels[0].get()), "7");
    EXPECT_EQ(HudWidgets::GetText(c->txtTarget.get()), "0/1");
    EXPECT_EQ(HudWidgets::GetText(c->txtRemain.get()), "20");
}

TEST_F(GameSceneTest, StarFlagsStandAtTheirThresholdsAlongTheBar) {
    Load(540, 960);
    // Targets 1000, 2000 and 4000: a quarter, half and the whole of the bar.
    const GameObject* fill = GameObject::Find("Fill");
    ASSERT_NE(fill, nullptr);
    const GameSceneLayout layout = GameSceneLayout::For(540, 960);
    // The layout gives the bar's width in pixels; the flags stand in world units.
    const float width = layout.starFill.width * layout.pixelsToWorld;
    // The bar object's own position serves as the left end, so the first flag is expected at left
    // plus a quarter of the width.
    const float left = GameObject::Find("Starbar")->transform().position().x;
    const float shares[3] = {0.25f, 0.5f, 1};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(c->StarTargetFlags[i]->transform().position().x, left + shares[i] * width, 1e-3f) << i;
}

TEST_F(GameSceneTest, DrawsAFullPictureWithoutPlaceholdersOnEveryAspect) {
    // From the wide 600x800 (3:4) through 540x960 (9:16) to the narrow 540x1260 (9:21).
    const struct {
        int width, height;
    } screens[] = {{540, 960}, {540, 1170}, {540, 1260}, {600, 800}};
    for (const auto& s : screens) {
        Load(s.width, s.height);
        render->Render();
        EXPECT_EQ(render->placeholdersDrawn(), 0) << s.width << "x" << s.height;
        EXPECT_GT(render->graphicsDrawn(), 60) << s.width << "x" << s.height;
        const std::string png =
            Keep("game_" + std::to_string(s.width) + "x" + std::to_string(s.height));
        // Sky, trees, bubbles, the thrower and the HUD: a blank frame has a handful at most.
        EXPECT_GT(SampledColours(png), 1500u) << s.width << "x" << s.height;
    }
    // Checked once after the four screens, so an error logged in any of them counts. The last line
    // is quoted only if there is one, as back() on an empty list is undefined.
    EXPECT_EQ(Log::ErrorCount(), 0) << (Log::Lines().empty() ? "" : Log::Lines().back().text);
}

TEST_F(GameSceneTest, BoardHangsUnderTheHudWithItsColumnsBetweenTheWalls) {
    Load(540, 1170);
    const GameSceneLayout layout = GameSceneLayout::For(540, 1170);
    // Loading the scene must have set the shared board geometry to the limits of this screen.
    EXPECT_FLOAT_EQ(BoardGeometry::BotLimit, layout.BotLimit);
    // A board of two rows rests with its top row on the upper limit, just under the HUD.
    const GameObject* board = c->board()->gameObject();
    EXPECT_NEAR(board->transform().position().y, layout.TopLimit, 1e-3f);
    // Start values beyond any position, so the first bubble replaces both; an empty board would
    // leave them and fail the checks below.
    float left = 1e9f, right = -1e9f;
    for (const auto& b : *c->board()->GetBubbleList()) {
        left = std::min(left, b->transform()->position().x);
        right = std::max(right, b->transform()->position().x);
    }
    // Columns 0 and 11 are the outermost of the twelve, so the board's extremes must fall on them.
    EXPECT_NEAR(left, layout.ColumnX(0, false), 1e-3f);
    EXPECT_NEAR(right, layout.ColumnX(11, false), 1e-3f);
}

// The tallest shipped level, nine rows with its kits, on phones and tablets from 3:4 to 9:21, with
// and without a notch: it starts whole between the HUD and the screen's sides.
TEST_F(GameSceneTest, TallestLevelStartsWholeUnderTheHudOnEveryScreen) {
    const struct {
        int width, height;
    } screens[] = {{540, 960},   {768, 1024},  {1080, 1920}, {1080, 2340},
                   {1440, 3200}, {1536, 2048}, {1080, 2520}};
    // Seven screens, each without and with a notch of a sixteenth of the height, for example 60
    // pixels on 540x960: 14 loads in all.
    for (const auto& s : screens)
        for (const int notch : {0, s.height / 16}) {
            const std::string name = std::to_string(s.width) + "x" + std::to_string(s.height) + " notch " +
                                     std::to_string(notch);
            // Set again before each Load, so each screen starts from the same level.
            UseLevel(10, FixtureSource::Asset("levels/json/Level_1_10"));
            Load(s.width, s.height, notch);
            const GameSceneLayout layout = GameSceneLayout::For(s.width, s.height, notch);
            const Camera* camera = Camera::main();
            // The positions below are compared with the HUD and the screen's sides around a camera
            // at height 0, which holds only after the intro has finished moving it.
            ASSERT_NEAR(camera->transform()->position().y, 0, 1e-3f) << name << ": the intro is not over";
            const float hudBottom = layout.ToWorld(layout.hud).y;
            // Despite its name the constant is used here as a bubble's full width: half of it
            // reaches from the centre to the edge, and twelve of it span a row.
            const float r = Bubble::BUBBLE_RADIUS, half = camera->halfWidth();
            // Rows are numbered upwards here, so the top row's number equals the map's row count.
            const int topRow = c->board()->GetMapData()->mapSizeY;
            int topRowBubbles = 0, kits = 0;
            for (const auto& b : *c->board()->GetBubbleList()) {
                const Vector3 p = b->transform()->position();
                // Compares the bubble's upper edge, not its centre, with the HUD's lower border.
                EXPECT_LE(p.y + r / 2, hudBottom + 1e-3f) << name << ": row " << b->_positionY << " under the HUD";
                EXPECT_GE(p.x - r / 2, -half - 1e-3f) << name;
                EXPECT_LE(p.x + r / 2, half + 1e-3f) << name;
                topRowBubbles += b->_positionY == topRow ? 1 : 0;
                kits += b->subID == BubbleSubtype::Kit ? 1 : 0;
            }
            EXPECT_EQ(topRowBubbles, 12) << name;
            // The kits on the board must match the level's target; the minimum of three keeps the
            // check from passing on a board with few or no kits.
            EXPECT_EQ(kits, c->board()->GetMapData()->target) << name;
            EXPECT_GE(kits, 3) << name;
            // True when twelve bubbles leave room at the sides. The small margin keeps a field of
            // exactly the screen's width from counting as narrower through rounding.
            const bool narrower = 12 * r < 2 * half - 1e-3f;
            // Works both ways: the shading must exist beside a narrower field and must be absent
            // when the field fills the screen.
            EXPECT_EQ(GameObject::Find("FieldEdgeLeft") != nullptr, narrower)
                << name << ": a narrower field shades its sides";
        }
}

TEST_F(GameSceneTest, NoticesAndFinishBannersShowOverThePlay) {
    Load(540, 960);
    // The last two rows play different states on the same object, Lose straight after Win, so each
    // must show its own part.
    const struct {
        GameObject* obj;
        const char* state;
        const char* shown;  // a part the state switches on ("" for the object itself)
    } notices[] = {{c->_10moveLeft.get(), "_10MoveLeftAppear", ""},
                   {c->FinishGameAnimator.get(), "Win", "Banner"},
                   {c->FinishGameAnimator.get(), "Lose", "Face"}};
    for (const auto& n : notices) {
        n.obj->SetActive(true);
        n.obj->GetComponent<Animator>()->Play(n.state);
        // Lets the state run before drawing, so the part has been switched on and has grown.
        engine.RunFrames(40);
        render->Render();
        EXPECT_EQ(render->placeholdersDrawn(), 0) << n.state;
        const Transform* part = *n.shown ? n.obj->transform().Find(n.shown) : &n.obj->transform();
        ASSERT_NE(part, nullptr) << n.state;
        // Asks for the whole chain of parents to be active, as a part switched on under a hidden
        // parent would not be seen.
        EXPECT_TRUE(part->gameObject()->activeInHierarchy()) << n.state;
        EXPECT_GT(part->localScale.x, 0.5f) << n.state;
        Keep(std::string("game_notice_") + n.state);
    }
}

TEST_F(GameSceneTest, ThrowerIdlesWithoutAGuideAndTheScreenIsUncovered) {
    Load(540, 960);
    EXPECT_EQ(c->skeAnim->AnimationName(), "dung im2");
    EXPECT_FALSE(c->_shootArrow->partsContainer->activeSelf()) << "the guide shows before any aim";
    EXPECT_FALSE(c->_shootArrow->extender->activeSelf());
    // Time for the cover over the scene to fade; its alpha must then be almost nothing.
    engine.RunFrames(60);
    const auto* cover = GameObject::Find("FadeObject")->GetComponent<Image>();
    EXPECT_LT(cover->color.a, 0.01f);
}

TEST_F(GameSceneTest, ReleaseInTheFieldThrowsAndPressOnTheLauncherSwaps) {
    Load(540, 960);
    // The raw pointers are taken before the swap, so that the same two bubbles can be recognised
    // in each other's slots afterwards.
    Bubble* loaded = c->_loadedBubble.get();
    Bubble* waiting = c->_waitingBubble.get();
    ASSERT_TRUE(loaded && waiting);
    Tap(Screen(c->WaitingPosition->transform().position()));
    engine.RunFrames(30);
    EXPECT_EQ(c->_loadedBubble.get(), waiting);
    EXPECT_EQ(c->_waitingBubble.get(), loaded);

    // Aim at the left wall: the guide runs up from the loaded slot and folds back at the wall.
    Input::InjectPress(Screen({-1.5f, -1, 0}));
    engine.Frame();
    Input::InjectMove(Screen({-2, 0, 0}));
    engine.RunFrames(2);
    render->Render();
    EXPECT_EQ(render->placeholdersDrawn(), 0);
    Keep("game_aiming_540x960");
    // The aim moves away from the wall before the release, so the throw goes up the middle.
    Input::InjectMove(Screen({0, 1, 0}));
    engine.Frame();
    Input::InjectRelease(Screen({0, 1, 0}));
    engine.RunFrames(20);
    EXPECT_EQ(c->SHOOT_COUNT, 1);
    // After 20 frames the shot may still be flying or may have landed. The thrown bubble is the
    // former waiting one, so either the flag is set or another bubble has taken the slot.
    EXPECT_TRUE(c->isShooting || c->_loadedBubble.get() != waiting);
}

TEST_F(GameSceneTest, PauseMenuOpensOverTheDimmedPlayAndTheBackKeyClosesIt) {
    Load(540, 960);
    GameSceneController* scene = GameSceneController::instance;
    // Calls the button's action directly; the touch on the button itself is tested separately
    // below.
    scene->PauseButtonAction();
    engine.RunFrames(40);
    ASSERT_TRUE(c->gamePaused);
    EXPECT_TRUE(scene->PauseMenu->activeSelf());
    EXPECT_TRUE(scene->PopupBackground->activeSelf());
    render->Render();
    EXPECT_EQ(render->placeholdersDrawn(), 0);
    // The threshold is well below the 1500 asked of the open play, as the dimmed scene and the
    // menu show fewer colours.
    EXPECT_GT(SampledColours(Keep("game_paused_540x960")), 300u);
    Input::InjectBack();
    // Time for the menu and its background to close, as both must be inactive afterwards.
    engine.RunFrames(60);
    EXPECT_FALSE(c->gamePaused);
    EXPECT_FALSE(scene->PauseMenu->activeSelf());
    EXPECT_FALSE(scene->PopupBackground->activeSelf());
}

TEST_F(GameSceneTest, PauseButtonPausesOncePlayRuns) {
    Load(540, 960);
    auto* pause = GameObject::Find("PauseButton")->GetComponent<Button>();
    ASSERT_TRUE(pause->interactable());
    render->Render();  // lays the canvas out for this screen
    Tap(pause->transform()->position().xy());  // a canvas object's position is its screen point
    engine.RunFrames(30);
    EXPECT_TRUE(c->gamePaused);
    // The button is locked while the game is paused, so it cannot be tapped again under the menu.
    EXPECT_FALSE(pause->interactable());
    // Called while paused, this resumes the play, which also unlocks the button.
    GameSceneController::instance->PauseGame();
    engine.RunFrames(40);
    EXPECT_FALSE(c->gamePaused);
    EXPECT_TRUE(pause->interactable());
}

}  // namespace
