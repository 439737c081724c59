/*
 * Runs the endless mode with injected touches and holds the board's counters, the labels and the
 * stored best against one another. SetUp chooses the mode, Load then builds the scene, and only
 * after that can the board be reached through the controller. One test plays more shots than the
 * supply's size to see that bubbles keep coming; the other brings the rows to the line and follows
 * the score into the lose menu and the store.
 */
#include <string>

#include "board/EndlessBoard.h"
#include "board/EndlessRules.h"
#include "gameplay/EndlessProgress.h"
#include "gameplay/GameManager.h"
#include "gameplay/SupplyRules.h"
#include "scenes/game/EndlessHud.h"
#include "scenes/game/GameScenePlayFixture.h"

namespace {

/// The game scene started in the endless mode, played through touches.
class EndlessSceneTest : public GameScenePlayFixture {
protected:
    // The base goes first so that the mode and level set here have the last word. Both must be in
    // place before Load, which builds the scene from them.
    void SetUp() override {
        GameScenePlayFixture::SetUp();
        GlobalData::gameMode = GlobalData::GameMode::ENDLESS_MODE;
        GlobalData::SetCurrentLevel(1);
    }
    // Null when the scene plays another kind of board, so the tests assert it before use. Call it
    // after Load, since the controller is null until then.
    EndlessBoard* Board() const { return dynamic_cast<EndlessBoard*>(c->board()); }
    // A label that is not there gives a text such as "<txtBest missing>", so the comparison fails
    // with the name in its output and nothing null is read.
    static std::string Hud(const char* name) {
        GameObject* label = GameObject::Find(name);
        return label ? HudWidgets::GetText(label) : "<" + std::string(name) + " missing>";
    }
    /// Throws and plays until the shot has settled and the next one is loaded.
    void ThrowAndSettle(Vector3 target) {
        ThrowAt(target);
        ASSERT_TRUE(engine.RunUntil([this] { return c->isShooting; }, 120)) << "the shot did not leave";
        // The result is not asserted: after 600 frames the helper goes on, and the caller's checks
        // of the supply and the label judge the state.
        engine.RunUntil([this] { return !c->isShooting && c->_flyingBubbles.empty() && c->supply.Loaded(); }, 600);
        engine.RunFrames(30);
    }
};

TEST_F(EndlessSceneTest, TheBoardShowsTheBestAndTheShotsToTheNextRowAndTheSupplyNeverEnds) {
    ProgressStore::Shared().SetInt(EndlessProgress::kBestKey, 777);
    ProgressStore::Shared().Flush();
    Load(540, 960);
    EndlessBoard* board = Board();
    ASSERT_NE(board, nullptr) << "the endless mode plays the endless board";
    EXPECT_EQ(Hud("txtBest"), EndlessHud::BestText(777));
    EXPECT_EQ(Hud("txtNextRow"), EndlessHud::NextRowText(EndlessRules::FIRST_SHOTS_PER_ROW));
    for (const char* puzzleOnly : {"StarBarFrame", "txtTarget", "txtLevel", "txtRemain", "BoosterBar"})
        EXPECT_EQ(GameObject::Find(puzzleOnly), nullptr) << puzzleOnly << " is shown in the endless mode";
    render->Render();
    Keep("endless-start-540x960");

    // More shots than the supply's size; across the board so no column reaches the line.
    const int shots = SupplyRules::ENDLESS_SUPPLY + 2;
    for (int i = 0; i < shots && !c->gameEnded; ++i) {
        // The aim steps through five offsets, -2.2, -1.1, 0, 1.1 and 2.2, and starts over with the
        // sixth shot.
        ThrowAndSettle(Loaded() + Vector3{-2.2f + 4.4f * static_cast<float>(i % 5) / 4, 7, 0});
        EXPECT_TRUE(c->supply.Loaded()) << "shot " << i;
        EXPECT_GE(static_cast<int>(c->supply.Queue().size()), SupplyRules::ENDLESS_KEPT_QUEUE - 1) << "shot " << i;
        // Compared with the board's live counter, not a countdown kept here, so the check also
        // holds when a row comes in and the count starts again.
        EXPECT_EQ(Hud("txtNextRow"), EndlessHud::NextRowText(board->shotsUntilRow));
    }
    ASSERT_FALSE(c->gameEnded) << "rows reached the line within " << shots << " shots";
    EXPECT_GE(board->rowsPushed, 1) << "rows came in";
    EXPECT_EQ(c->ending.EndlessScoreStored(), false);
    render->Render();
    Keep("endless-after-shots-540x960");
}

TEST_F(EndlessSceneTest, ARowReachingTheLineOpensTheLoseMenuWithTheScoreAndTheBestIsKept) {
    Load(540, 960);
    EndlessBoard* board = Board();
    ASSERT_NE(board, nullptr);
    // Rows in until one more would cross the line; the next shot brings that one.
    while (board->LowestRowRestHeight() - board->RowPitch() >= EndlessBoard::LoseLine()) board->PushRow();
    // The rows were pushed with no frame run between them; 150 frames give the board time to move
    // before the picture.
    engine.RunFrames(150);
    render->Render();
    Keep("endless-near-the-line-540x960");
    ASSERT_FALSE(c->gameEnded);
    // Makes the next shot the last of the countdown, so one throw is enough to bring the row.
    board->shotsUntilRow = 1;
    ThrowAt(Loaded() + Vector3{0, 7, 0});
    GameSceneController* scene = GameSceneController::instance;
    ASSERT_TRUE(PlayUntilShown(scene->LoseMenu, 15)) << "no lose menu after the rows reached the line";
    EXPECT_TRUE(board->reachedLine);
    engine.RunFrames(60);
    const GameManager* gm = GameManager::currentInstance;
    ASSERT_NE(gm, nullptr);
    EXPECT_GT(gm->CurrentScore, 0) << "the board's fall scores";
    EXPECT_EQ(HudWidgets::GetText(scene->LoseMenu->transform().Find("Title")->gameObject()), "Game Over");
    const std::string message = HudWidgets::GetText(scene->LoseMenu->transform().Find("Message")->gameObject());
    EXPECT_EQ(message, EndlessHud::LoseText(gm->CurrentScore, gm->CurrentHighScore));
    EXPECT_NE(message.find("A new best!"), std::string::npos) << message;
    render->Render();
    Keep("endless-lose-menu-540x960");
    EXPECT_EQ(EndlessProgress::Best(ProgressStore::Shared()), gm->CurrentScore);
    // A new run reads it back from the file.
    ProgressStore::ResetShared();
    EXPECT_EQ(EndlessProgress::Best(ProgressStore::Shared()), gm->CurrentScore);
}

}  // namespace
