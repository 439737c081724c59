/*
 * Loads a fixture level into the board, draws it through a software backend of 540 by 960 and
 * checks the picture by the renderer's counters and by the positions of the top row. The walls and
 * the bubble size are set from the camera first, then the level is built, and two frames run
 * before the explicit render.
 */
#include <cstdlib>
#include <memory>

#include "board/BoardTestBed.h"
#include "level/FixtureSource.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"

namespace {

class BoardRenderTest : public BoardTestBed {
protected:
    void TearDown() override {
        // The world is cleared while the renderer still exists, and the renderer goes before the
        // backend it was built on; the base class drops the host last.
        engine.world().Clear();
        render.reset();
        backend.reset();
        BoardTestBed::TearDown();
    }
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<RenderSystem> render;
};

TEST_F(BoardRenderTest, AFixtureLevelIsDrawnWithoutPlaceholders) {
    backend = SdlRenderBackend::CreateSoftware(540, 960);
    ASSERT_NE(backend, nullptr);
    render = std::make_unique<RenderSystem>(*backend);
    ASSERT_TRUE(render->LoadAtlas());
    Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    // The walls and sizes as a game start fits them to this screen.
    const float halfWidth = camera->halfWidth();
    BoardGeometry::LeftWall = 0.05f - halfWidth;
    BoardGeometry::RightWall = halfWidth - 0.05f;
    BoardGeometry::SetRadius(2 * halfWidth / 12);

    FixtureSource source;
    source.Add("levels/json/Level_1_1", FixtureSource::Fixture("LocksChainsCloud.json"));
    ASSERT_TRUE(GlobalData::PreloadedMapData[1].LoadData(1));
    GlobalData::SetCurrentLevel(1);
    board->InitBubbleBoard();
    camera->transform()->SetPosition({0, 0, -10});
    engine.RunFrames(2);

    render->Render();
    if (const char* dir = std::getenv("KR_TEST_PNG_DIR")) render->SaveScreenshot(std::string(dir) + "/board_fixture.png");
    EXPECT_EQ(render->placeholdersDrawn(), 0);
    EXPECT_GE(render->graphicsDrawn(), static_cast<int>(board->_bubbleList.size()));
    // The leftmost and rightmost bubbles of the top row stay on the screen.
    const float r = Bubble::BUBBLE_RADIUS;
    // Half of r is taken as the reach from a bubble's centre to its edge, so r works as a full
    // width here; 1e-3 absorbs float rounding.
    EXPECT_GE(At(0, 6)->transform()->position().x - r / 2, -halfWidth - 1e-3f);
    EXPECT_LE(At(11, 6)->transform()->position().x + r / 2, halfWidth + 1e-3f);
}

}  // namespace
