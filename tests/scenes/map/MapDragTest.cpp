/*
 * Checks the map's scrolling arithmetic on plain numbers, with no scene or engine. A gesture runs
 * Press, Move and Release, after which Coast is called once a frame and spends the fling speed
 * that Release has set. The MapDrag object carries the press point, the speed and the bounds
 * between these calls, so their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/map/MapDrag.h"
#include "scenes/map/MapGeometry.h"

namespace {

MapDrag Bounded(float minCam, float maxCam) {
    MapDrag drag;
    drag.minCam = minCam;
    drag.maxCam = maxCam;
    return drag;
}

TEST(MapDrag, TheCameraFollowsThePointerTenUnitsAScreenWithinItsBounds) {
    struct Case {
        float camera, pointerTravel, expect;
    };
    // Screen 1000 px high, bounds 0 to 50.
    const Case cases[] = {{20, 100, 19}, {20, -250, 22.5f}, {20, 1000, 10}, {1, 500, 0}, {49, -300, 50}};
    // The camera moves against the pointer: 100 of 1000 pixels is a tenth of ten units, so 20
    // becomes 19. The last two cases pass a bound, at -4 and 52, and are held to 0 and 50.
    for (const Case& c : cases) {
        MapDrag drag = Bounded(0, 50);
        drag.Press(400, c.camera);
        EXPECT_FLOAT_EQ(drag.Move(400 + c.pointerTravel, 1000), c.expect) << c.camera << " " << c.pointerTravel;
    }
}

TEST(MapDrag, AReleaseFlingsOnlyAfterMoreThanAUnit) {
    struct Case {
        float moved, velocity;
    };
    // The limit is exclusive, so exactly one unit gives no fling, and beyond it the speed is 0.2
    // whatever the distance.
    const Case cases[] = {{0, 0}, {0.9f, 0}, {-1, 0}, {1.01f, 0.2f}, {-3, -0.2f}, {30, 0.2f}};
    for (const Case& c : cases) {
        MapDrag drag = Bounded(-100, 100);
        drag.Press(0, 10);
        drag.Release(10 + c.moved);
        EXPECT_FLOAT_EQ(drag.velocity, c.velocity) << c.moved;
        EXPECT_FALSE(drag.isDown);
    }
}

TEST(MapDrag, AFlingLosesATwentiethOfItsSpeedEachFrameStopsAndNeverLeavesTheBounds) {
    MapDrag drag = Bounded(0, 100);
    drag.Press(0, 10);
    drag.Release(12);
    float y = 12, expectSpeed = 0.2f, expectY = 12;
    int frames = 0;
    while (drag.velocity != 0 && frames < 1000) {
        y = drag.Coast(y);
        // The speed is cut before it is added, so the first step is 0.19 and not 0.2.
        expectSpeed *= 0.95f;
        expectY += expectSpeed;
        ++frames;
        if (drag.velocity != 0) {
            EXPECT_NEAR(drag.velocity, expectSpeed, 1e-5f) << frames;
        }
        EXPECT_FLOAT_EQ(drag.CamStartPosY, y - expectSpeed) << "the start height follows the coast";
    }
    EXPECT_NEAR(y, expectY, 1e-3f);
    EXPECT_NEAR(y - 12, 0.2f * 0.95f / 0.05f, 0.05f) << "about 3.8 units in all";
    EXPECT_LT(frames, 200);
    EXPECT_FLOAT_EQ(drag.Coast(y), y) << "at rest";
    // Near a bound the coast stops at it.
    MapDrag edge = Bounded(0, 13);
    // Left alone it would coast from 12 to about 15.8, well past 13.
    edge.Press(0, 10);
    edge.Release(12);
    float at = 12;
    for (int i = 0; i < 200; ++i) at = edge.Coast(at);
    EXPECT_FLOAT_EQ(at, 13);
}

TEST(MapDrag, NoCoastWhileHeldAndATapIsNoDrag) {
    MapDrag drag = Bounded(0, 100);
    drag.Press(0, 10);
    drag.Release(15);
    drag.Press(0, 15);
    EXPECT_FLOAT_EQ(drag.velocity, 0) << "a press catches the map";
    EXPECT_FLOAT_EQ(drag.Coast(15), 15);
    EXPECT_FALSE(drag.Dragged());
    drag.Move(1, 1000);  // a pixel of a thousand: a hundredth of a unit
    EXPECT_FALSE(drag.Dragged());
    // Half a unit counts as a drag, so the limit lies between 0.01 and 0.5.
    drag.Move(-50, 1000);
    EXPECT_TRUE(drag.Dragged());
    drag.Release(15.5f);
    EXPECT_TRUE(drag.Dragged()) << "until the next press";
    drag.Press(0, 15.5f);
    EXPECT_FALSE(drag.Dragged());
}

TEST(MapGeometry, TheSegmentUnderTheCameraFollowsItsHeight) {
    const float s = MapGeometry::kBaseScale;
    struct Case {
        float canvasY;
        int segment;
    };
    // With a 3:5 screen the segment changes 200 units above each segment's middle.
    const Case cases[] = {{0, 0}, {199, 0}, {201, 1}, {1000, 1}, {1001, 2}, {33600, 42}};
    // Segments are 800 units high: 200 + 800 = 1000 is the second change, and 33600 is the middle
    // of number 42.
    for (const Case& c : cases) EXPECT_EQ(MapGeometry::Segment(c.canvasY * s, s, 1), c.segment) << c.canvasY;
    EXPECT_FLOAT_EQ(MapGeometry::PercentScale(600, 1000), 1);
    EXPECT_FLOAT_EQ(MapGeometry::MaxCam(1, s), 33600 * s);
    EXPECT_FLOAT_EQ(MapGeometry::MinCam(1, s), 0.35f);
}

}  // namespace
