/*
 * Checks that the catalogue of bubble templates answers each listed identifier with something that
 * can be drawn, and what it does with an identifier it lacks. The fixture puts the catalogue and
 * the sprite manager on one game object inside a live engine. Tests look templates up through the
 * fixture's helper or through the static functions, which depend on that object still existing.
 * Random colours, tutorial texts and the behaviour after the catalogue is destroyed are covered
 * too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "level/BubbleIds.h"
#include "board/catalogue/BubblePrefabManager.h"
#include "board/catalogue/BubbleTemplateFactory.h"
#include "board/catalogue/SpriteManager.h"
#include "gameplay/PlayStatics.h"
#include "level/GlobalData.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Atlas.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/storage/AssetPaths.h"

namespace {

using namespace BubbleId;

class BubblePrefabManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log and the play statics are shared between tests. Clearing them here means that a
        // warning found later was written by the test looking for it.
        Log::SetEcho(false);
        Log::Clear();
        PlayStatics::Reset();
        GameObject* obj = GameObject::Create("BubblePrefabManager");
        catalogue = obj->AddComponent<BubblePrefabManager>();
        sprites = obj->AddComponent<SpriteManager>();
    }
    GameObject* Template(int id) {
        // The lookup writes to index only when it substitutes a colour for an unknown identifier,
        // so an untouched -1 shows that the catalogue knows this one.
        int index = -1;
        GameObject* t = catalogue->GetBubbleWithID(id, index);
        EXPECT_EQ(index, -1) << id;
        return t;
    }

    Engine engine;
    BubblePrefabManager* catalogue = nullptr;
    SpriteManager* sprites = nullptr;
};

// Every identifier the board, the launcher and the overlays ask for.
std::vector<int> KnownIdentifiers() {
    std::vector<int> ids = {Blue,          Red,
                            Yellow,        Green,
                            DrawnPurple,   Fire,
                            Water,         Vine,
                            Sun,           Rainbow,
                            Metal,         Spike,
                            Frozen,        Death,
                            DragonEgg,     ChainRow,
                            ChainDown60,   ChainUp60,
                            LockRow,       LockDown60,
                            LockUp60,      BumperRow,
                            Bumper2Row,    Morph,
                            RandomA,       RandomB,
                            BumperDown60,  BumperUp60,
                            Bumper2Down60, Bumper2Up60,
                            RandomC,       CatalogueRandom,
                            RandomFirstSlot, RandomFirstSlot + 1,
                            RandomFirstSlot + 2, Cloud,
                            LanternDrain,  Purple,
                            Pink,          Smoke,
                            SmokeHidden,   SmallSmoke,
                            SmallSmokeHidden, KitTemplate,
                            DragonEffectTemplate, ScoreTextTemplate,
                            BadboonTemplate, PlusTemplate};
    // These three loops include both ends and rely on the identifiers between them being
    // consecutive; a new one inside a range is picked up without a change here.
    for (int id = ChainEndRow; id <= Lock3Up60; ++id) ids.push_back(id);
    for (int id = GiftFirst; id <= GiftLast; ++id) ids.push_back(id);
    for (int id = CannonFirst; id <= CannonLast; ++id) ids.push_back(id);
    return ids;
}

TEST_F(BubblePrefabManagerTest, NoNameWithoutASprite) {
    NullRenderBackend backend;
    Atlas atlas(backend);
    ASSERT_TRUE(atlas.Load(Atlas::DefaultFolder()));
    for (int id : KnownIdentifiers()) {
        GameObject* t = Template(id);
        ASSERT_NE(t, nullptr) << id;
        // A template with a skeleton is drawn from its rig file, so the file is looked for and the
        // atlas check is skipped.
        if (auto* rig = t->GetComponent<SkeletonAnimation>()) {
            EXPECT_TRUE(AssetPaths::Find("anim/rigs/" + rig->rigName + ".json").has_value()) << id;
            continue;
        }
        const std::vector<std::string> names = BubbleTemplateFactory::SpriteNames(*t);
        // Without this, a template that names no sprite would pass, as the loop after it would
        // have nothing to check.
        EXPECT_FALSE(names.empty()) << id;
        for (const std::string& name : names) EXPECT_TRUE(atlas.Has(name)) << id << " draws " << name;
    }
    for (const std::string& name : sprites->BubbleSprites) EXPECT_TRUE(atlas.Has(name)) << name;
    EXPECT_TRUE(atlas.Has(sprites->TransparentBubble));
    GameObject* bubble = BubbleTemplateFactory::BoardBubble();
    EXPECT_TRUE(BubbleTemplateFactory::SpriteNames(*bubble).empty());  // its parts come from the templates
}

TEST_F(BubblePrefabManagerTest, PurpleIsDrawnByTheFifthTemplate) {
    // Two identifiers share one template object: the pointers are equal, and it sits at index 4,
    // the fifth place.
    EXPECT_EQ(Template(DrawnPurple), Template(Purple));
    EXPECT_EQ(Template(DrawnPurple), catalogue->NormalBubblePrefabs[4].get());
    EXPECT_EQ(Template(Pink), catalogue->NormalBubblePrefabs[5].get());
}

TEST_F(BubblePrefabManagerTest, TurnedPiecesSetTheTemplateAngle) {
    // Down pieces are turned by -60 degrees, up pieces by 60, and row pieces stay at 0.
    EXPECT_FLOAT_EQ(Template(ChainDown60)->transform().localRotation, -60);
    EXPECT_FLOAT_EQ(Template(Lock3Down60)->transform().localRotation, -60);
    EXPECT_FLOAT_EQ(Template(Bumper3Up60)->transform().localRotation, 60);
    EXPECT_FLOAT_EQ(Template(ChainRow)->transform().localRotation, 0);
}

TEST_F(BubblePrefabManagerTest, AnUnknownIdentifierReportsTheColourDrawnInstead) {
    int index = -1;
    GameObject* t = catalogue->GetBubbleWithID(RandomFirstSlot + 6, index);  // a slot the catalogue does not list
    ASSERT_GE(index, Blue);
    ASSERT_LE(index, Green);
    EXPECT_EQ(t, catalogue->NormalBubblePrefabs[static_cast<size_t>(index)].get());
    // The warning ends with the identifier asked for, 58, not with the colour chosen in its place.
    EXPECT_TRUE(Log::Contains("WARNING !!!!!!!!!!!!!!!!!!! ID NOT EXIST  -> 58"));
}

TEST_F(BubblePrefabManagerTest, PinkAndPurpleJoinTheRandomColoursFromLevel211) {
    struct Case {
        int level;
        int colours;
    };
    // The two levels on either side of the boundary: 210 still draws four colours, 211 draws six.
    for (const Case c : {Case{210, 4}, Case{211, 6}}) {
        GlobalData::SetCurrentLevel(c.level);
        std::vector<bool> seen(6, false);
        // No seed is set, so the number of draws carries the test: with six even colours, one
        // stays unseen with a chance of about (5/6)^400, which is practically zero. A result must
        // lie in 0 to 5, as the vector is not bounds-checked.
        for (int i = 0; i < 400; ++i) seen[static_cast<size_t>(catalogue->GetRandomNormalBubble())] = true;
        // Works both ways: colours below the count must have come up, and at level 210 colours 4
        // and 5 must not have.
        for (int colour = 0; colour < 6; ++colour) EXPECT_EQ(seen[static_cast<size_t>(colour)], colour < c.colours) << c.level;
    }
}

TEST_F(BubblePrefabManagerTest, TutorialTextsAndArtNames) {
    EXPECT_EQ(BubblePrefabManager::GetTutorialText("tutorial_1_1_2"), "Match 3 Bubbles of the same color to pop!");
    // Two keys lead to the same text, while an unknown key, as in the next check, gives an empty
    // string instead of failing.
    EXPECT_EQ(BubblePrefabManager::GetTutorialText("tutorial_2_3_2"), BubblePrefabManager::GetTutorialText("tutorial_2_3_1"));
    EXPECT_EQ(BubblePrefabManager::GetTutorialText("tutorial_99_1_1"), "");
    // GetIndexOf is static but searches the list of the living catalogue, so the list is filled
    // first. The answer is the position, counted from 0, or -1 for a name not in it.
    catalogue->TutorialList = {"hand", "arrow"};
    EXPECT_EQ(BubblePrefabManager::GetIndexOf("arrow"), 1);
    EXPECT_EQ(BubblePrefabManager::GetIndexOf("lantern"), -1);
}

TEST_F(BubblePrefabManagerTest, LookupsAnswerNothingWithoutACatalogue) {
    GameObject::Destroy(catalogue->gameObject());
    // Runs a frame so that the requested destruction is carried out before the lookups. The sprite
    // manager sits on the same object and goes with it, which is why GetSprite is expected to come
    // back empty too.
    engine.Frame();
    int index = -1;
    EXPECT_EQ(BubblePrefabManager::GetPrefab(0, index), nullptr);
    EXPECT_EQ(BubblePrefabManager::GetIndexOf("hand"), -1);
    EXPECT_EQ(BubblePrefabManager::GetTutorialText("tutorial_1_1_1"), "");
    EXPECT_EQ(SpriteManager::GetSprite(0, 0), "");
}

}  // namespace
