#include <set>
#include <utility>

#include "board/BoardTestBed.h"
#include "level/BubbleIds.h"

namespace {

/// Shots flown at bumpers by the board's own frame step, walls included, on a board whose walls
/// fit its twelve columns.
class BumperFlightTest : public BoardTestBed {
protected:
    static constexpr int kTop = 5;  // an odd top row: shifted right by half a pitch

    void SetUp() override {
        BoardTestBed::SetUp();
        BoardGeometry::LeftWall = -2.53f;
        BoardGeometry::RightWall = 2.53f;
    }

    struct Landing {
        bool attached = false;
        int x = -1, y = -1;
        Vector2 velocity;
        float height = 0;
    };

    /// Flies a shot of colour 1 from the position at the angle until the board takes it or the
    /// frames run out.
    Landing Fly(Vector3 from, float angle, int frames = 240) {
        Bubble* shot = MakeShot(BubbleId::Red, from);
        shot->velocity = host->GetVelocity(angle);
        shot->isMoving = true;
        shot->SetMotionDelegate([](Vector3 p, Bubble*) {
            const float half = 0.5f * Bubble::BUBBLE_RADIUS;
            if (p.x < BoardGeometry::LeftWall + half) return 1;
            if (p.x > BoardGeometry::RightWall - half) return 2;
            return 0;
        });
        host->_flyingBubbles = {shot};
        shot->StartRoutine(shot->Move(), "Move");
        engine.RunUntil([this] { return host->_flyingBubbles.empty(); }, frames);
        Landing out;
        out.attached = host->_flyingBubbles.empty();
        out.x = shot->_positionX;
        out.y = shot->_positionY;
        out.velocity = shot->velocity;
        out.height = shot->transform()->position().y;
        if (!out.attached) {
            host->_flyingBubbles.clear();
            GameObject::Destroy(shot->gameObject());
        }
        return out;
    }

    /// Every listed bubble sits in its own cell, and every cell holds a listed bubble.
    void ExpectGridMatchesList() const {
        std::set<std::pair<int, int>> cells;
        for (const auto& r : board->_bubbleList) {
            const Bubble* b = r.get();
            ASSERT_TRUE(b);
            EXPECT_TRUE(cells.emplace(b->_positionX, b->_positionY).second)
                << "two bubbles in (" << b->_positionX << ", " << b->_positionY << ")";
            EXPECT_EQ(At(b->_positionX, b->_positionY), b) << b->_positionX << ", " << b->_positionY;
        }
    }
};

struct BumperCase {
    int id;
    int column;
    bool neighbourBeside;  // a bubble beside the corner cell under a side bumper
    bool cornerTaken;      // a bubble already in that corner cell
    float fromX;           // where the straight shots rise, from the bumper's centre
    int landX, landY;      // the cell the shots land in; kDown, or kNotCorner: anywhere else
};
constexpr int kDown = -1;       // the shots come back down
constexpr int kNotCorner = -2;  // turned aside, the corner cell under the bumper keeps what it holds

TEST_F(BumperFlightTest, StraightShotsAtEveryBumperKind) {
    using namespace BubbleId;
    const BumperCase cases[] = {
        // Along the row: straight back down.
        {BumperRow, 5, false, false, 0, kDown, kDown},
        {Bumper2Row, 5, false, false, 0, kDown, kDown},
        {Bumper3Row, 5, false, false, 0, kDown, kDown},
        // Along a diagonal: the first bounce turns a straight shot to 150°, and it rises past the
        // top row about one and a half pitches to the left.
        {BumperDown60, 5, false, false, 0, 3, 5},
        {Bumper2Down60, 5, false, false, 0, 3, 5},
        {Bumper3Down60, 5, false, false, 0, 3, 5},
        {BumperUp60, 5, false, false, 0, 3, 5},
        {Bumper2Up60, 5, false, false, 0, 3, 5},
        {Bumper3Up60, 5, false, false, 0, 3, 5},
        // The corner kinds at the side columns of a shifted row. A shot along the wall takes the
        // corner cell under the bumper only when another bubble is near; alone it bounces between
        // the wall and the bumper. A shot from inside that meets the bumper over a taken corner
        // cell bounces too, and leaves the cell as it was.
        {Bumper3Down60, 0, false, false, -0.15f, kDown, kDown},
        {Bumper3Down60, 0, true, false, -0.15f, 0, kTop - 1},
        {Bumper3Down60, 0, false, true, 0.17f, kNotCorner, kNotCorner},
        {Bumper2Up60, 10, false, false, 0.15f, kNotCorner, kNotCorner},
        {Bumper2Up60, 10, true, false, 0.15f, 11, kTop - 1},
        {Bumper2Up60, 10, false, true, -0.17f, kNotCorner, kNotCorner},
    };
    for (const BumperCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "bumper " << c.id << " in column " << c.column << " neighbour "
                                        << c.neighbourBeside << " corner taken " << c.cornerTaken);
        std::vector<Record> level;
        const int cornerX = c.column == 10 ? 11 : 0;
        const int besideX = c.column == 10 ? 10 : 1;
        if (c.cornerTaken) level.push_back({cornerX, kTop - 1, Metal, 0, -1});
        if (c.neighbourBeside) level.push_back({besideX, kTop - 1, Metal, 0, -1});
        level.push_back({c.column, kTop, c.id, 0, -1});
        for (float offset : {-0.1f, -0.05f, 0.0f, 0.05f, 0.1f}) {
            SCOPED_TRACE(offset);
            Rebuild(level);
            engine.Frame();  // the colliders follow their bubbles
            const Vector3 bumper = At(c.column, kTop)->transform()->position();
            const float spread = c.column == 5 ? 1.0f : 0.15f;  // side shots stay clear of the neighbour
            const Landing l = Fly(bumper + Vector3{c.fromX + offset * spread, -3, 0}, 90);
            if (c.landX == kDown) {
                EXPECT_FALSE(l.attached);
                EXPECT_LT(l.velocity.y, 0);
                EXPECT_LT(l.height, bumper.y);
            } else if (c.landX == kNotCorner) {
                EXPECT_FALSE(l.attached && l.x == cornerX && l.y == kTop - 1) << "took the corner cell";
                const Bubble* corner = At(cornerX, kTop - 1);
                if (c.cornerTaken) {
                    EXPECT_TRUE(corner && corner->ID == Metal) << "the corner bubble was written over";
                }
            } else {
                EXPECT_TRUE(l.attached);
                EXPECT_EQ(l.x, c.landX);
                EXPECT_EQ(l.y, c.landY);
            }
            ExpectGridMatchesList();
        }
    }
}

}  // namespace
