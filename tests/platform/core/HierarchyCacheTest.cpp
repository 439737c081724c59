// The active state and world frame an object reports are kept between reads; after any change
// to the tree they must equal what a fresh walk up the parents gives, to the bit.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

// The walk starts at the object itself, so its own switch counts as well as those of its
// ancestors. One inactive link is enough to make the answer false.
bool FreshActive(const GameObject* o) {
    if (o->isTemplate()) return false;
    for (const Transform* t = &o->transform(); t; t = t->parent())
        if (!t->gameObject()->activeSelf()) return false;
    return true;
}

// The parent's frame multiplies from the left, so a point passes through the local transform
// first. The grouping matters too, because the results are compared exactly and another order of
// multiplication could round differently.
Affine2D FreshWorld(const Transform* t) {
    const Affine2D local = Affine2D::TRS(t->localPosition, t->localRotation, t->localScale);
    return t->parent() ? FreshWorld(t->parent()) * local : local;
}

// Angles are summed from the root down and never wrapped: for the finger below, 30 + 45 + 0 - 10 =
// 65.
float FreshRotation(const Transform* t) {
    return t->parent() ? FreshRotation(t->parent()) + t->localRotation : t->localRotation;
}

// Besides checking, this reads the active state and frame of each object and so leaves the caches
// filled. Tests call it before a change for that reason: a cache that was never filled could not
// be caught going stale.
void ExpectFresh(const std::vector<GameObject*>& objects) {
    for (const GameObject* o : objects) {
        SCOPED_TRACE(o->name);
        const Transform& t = o->transform();
        EXPECT_EQ(o->activeInHierarchy(), FreshActive(o));
        const Affine2D cached = t.localToWorld();
        const Affine2D fresh = FreshWorld(&t);
        // Exact comparison is intended; a tolerance would hide a cache that is slightly out of
        // date or computed along another path.
        EXPECT_EQ(cached.a, fresh.a);
        EXPECT_EQ(cached.b, fresh.b);
        EXPECT_EQ(cached.c, fresh.c);
        EXPECT_EQ(cached.d, fresh.d);
        EXPECT_EQ(cached.tx, fresh.tx);
        EXPECT_EQ(cached.ty, fresh.ty);
        EXPECT_EQ(cached.tz, fresh.tz);
        const Vector3 p = t.position();
        EXPECT_EQ(p.x, fresh.tx);
        EXPECT_EQ(p.y, fresh.ty);
        EXPECT_EQ(t.rotation(), FreshRotation(&t));
        // Scale is a plain product per axis, without regard to rotation. For the finger, x is 2 *
        // 1 * 0.5 * 1 = 1 and y is 1 * 1 * 0.5 * 2 = 1. A root multiplies by one.
        const Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3{1, 1, 1};
        EXPECT_EQ(t.lossyScale().x, parentScale.x * t.localScale.x);
        EXPECT_EQ(t.lossyScale().y, parentScale.y * t.localScale.y);
    }
}

/// root > arm > hand > finger, root > leg, and a second root `other`, none at rest.
struct Tree {
    // Members are initialized in the order they are declared, so each parent must stand above its
    // children here. The uneven scale of the root combines with the rotation of the arm, which
    // tells a wrong order of multiplication from the right one.
    GameObject* root = Make("root", nullptr, {1, 2, 0}, 30, {2, 1, 1});
    GameObject* arm = Make("arm", root, {3, 0, 0.5f}, 45, {1, 1, 1});
    GameObject* hand = Make("hand", arm, {1, 1, 0}, 0, {0.5f, 0.5f, 1});
    GameObject* finger = Make("finger", hand, {0, 1, 0}, -10, {1, 2, 1});
    GameObject* leg = Make("leg", root, {-1, -1, 0}, 0, {1, 1, 1});
    GameObject* other = Make("other", nullptr, {10, 0, 0}, -90, {1.5f, 1.5f, 1});

    std::vector<GameObject*> all() const { return {root, arm, hand, finger, leg, other}; }

    // A null parent puts the object at the scene root. The values are set after parenting and are
    // local to the parent.
    static GameObject* Make(const char* name, GameObject* parent, Vector3 pos, float rot, Vector3 scale) {
        GameObject* o = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        o->transform().localPosition = pos;
        o->transform().localRotation = rot;
        o->transform().localScale = scale;
        return o;
    }
};

class HierarchyCacheTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    Engine engine;
};

TEST_F(HierarchyCacheTest, ReadsFollowEveryChangeOfTheTree) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
    };
    // Each case changes one thing above or at an object whose frame is already cached. Cases with
    // two steps call ExpectFresh in between, so that the first step's result is cached before the
    // second step has to invalidate it.
    const Case cases[] = {
        {"ancestor moved", [](Tree& t) { t.root->transform().localPosition.x += 5; }},
        {"ancestor rotated", [](Tree& t) { t.arm->transform().localRotation = 120; }},
        {"ancestor scaled on one axis", [](Tree& t) { t.root->transform().localScale.y = 3; }},
        {"ancestor placed in the world", [](Tree& t) { t.arm->transform().SetPosition({7, 7, 0}); }},
        {"ancestor turned in the world", [](Tree& t) { t.arm->transform().SetRotation(200); }},
        {"reparented keeping the world pose", [](Tree& t) { t.hand->transform().SetParent(&t.other->transform()); }},
        {"reparented keeping the local pose",
         [](Tree& t) { t.hand->transform().SetParent(&t.other->transform(), false); }},
        {"moved to the scene root", [](Tree& t) { t.hand->transform().SetParent(nullptr, false); }},
        {"new parent moves after reparenting",
         [](Tree& t) {
             // The hand must now follow its new parent. Reading first caches its frame under
             // other, and moving other then has to reach the hand and the finger.
             t.hand->transform().SetParent(&t.other->transform(), false);
             ExpectFresh(t.all());
             t.other->transform().localPosition.y = 4;
         }},
        {"old parent moves after reparenting",
         [](Tree& t) {
             // This is the reverse check: the arm no longer has the hand below it, so moving the
             // arm must leave the hand and finger where they are.
             t.hand->transform().SetParent(&t.other->transform(), false);
             ExpectFresh(t.all());
             t.arm->transform().localPosition.y = 4;
         }},
        {"child order changes, then the parent moves",
         [](Tree& t) {
             t.leg->transform().SetSiblingIndex(0);
             ExpectFresh(t.all());
             t.root->transform().localRotation = -60;
         }},
        {"ancestor deactivated", [](Tree& t) { t.arm->SetActive(false); }},
        {"ancestor deactivated then reactivated",
         [](Tree& t) {
             t.arm->SetActive(false);
             ExpectFresh(t.all());
             t.arm->SetActive(true);
         }},
        {"an inactive inner object stays inactive when its ancestor comes back",
         [](Tree& t) {
             // The hand's own switch stays off while the root goes off and on, so the hand and
             // finger remain inactive although the arm and leg return.
             t.hand->SetActive(false);
             t.root->SetActive(false);
             ExpectFresh(t.all());
             t.root->SetActive(true);
         }},
        {"reparented under an inactive object and back",
         [](Tree& t) {
             t.other->SetActive(false);
             ExpectFresh(t.all());
             // The hand's own switch is on throughout; only its place in the tree makes it
             // inactive here and active again after the move back.
             t.hand->transform().SetParent(&t.other->transform());
             ExpectFresh(t.all());
             t.hand->transform().SetParent(&t.arm->transform());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new tree, so one change cannot hide the effect of another.
        Tree tree;
        ExpectFresh(tree.all());  // every read is now kept
        c.change(tree);
        ExpectFresh(tree.all());
        for (GameObject* o : {tree.root, tree.other}) GameObject::Destroy(o);
        engine.Frame();
    }
}

TEST_F(HierarchyCacheTest, ChangesTakeEffectBeforeTheNextRead) {
    Tree tree;
    const Vector3 before = tree.finger->transform().position();
    tree.root->transform().localPosition.x += 5;
    // The root has no parent, so its move shifts the whole tree by 5 in world space, untouched by
    // its own rotation and scale. The comparison allows for rounding because the sum is formed
    // differently.
    EXPECT_FLOAT_EQ(tree.finger->transform().position().x, before.x + 5);
    tree.arm->SetActive(false);
    EXPECT_FALSE(tree.finger->activeInHierarchy());
    // The leg hangs from the root, not the arm, so switching the arm off must not reach it.
    EXPECT_TRUE(tree.leg->activeInHierarchy());
    tree.arm->SetActive(true);
    EXPECT_TRUE(tree.finger->activeInHierarchy());
}

TEST_F(HierarchyCacheTest, CopiesOfATemplateReadAsTheirOwnTree) {
    GameObject* prefab = GameObject::CreateTemplate("prefab");
    GameObject* part = GameObject::Create("part", &prefab->transform());
    part->transform().localPosition = {1, 0, 0};
    GameObject* hidden = GameObject::Create("hidden", &part->transform());
    hidden->SetActive(false);
    // The template's objects are read before copying, so their cached answers exist and could
    // wrongly travel into the copy.
    ExpectFresh({prefab, part, hidden});
    EXPECT_FALSE(part->activeInHierarchy());

    Tree tree;
    GameObject* copy = GameObject::Instantiate(prefab, {2, 3, 0}, &tree.hand->transform());
    // Children keep their order in the copy, so index 0 leads to the part and then to the hidden
    // object.
    GameObject* copiedPart = copy->transform().GetChild(0)->gameObject();
    GameObject* copiedHidden = copiedPart->transform().GetChild(0)->gameObject();
    ExpectFresh({copy, copiedPart, copiedHidden});
    // The part reads inactive inside the template but active in the copy, whereas the hidden
    // object was switched off itself and the copy keeps that.
    EXPECT_TRUE(copiedPart->activeInHierarchy());
    EXPECT_FALSE(copiedHidden->activeInHierarchy());
    tree.arm->transform().localRotation = 10;
    // The arm is above the copy but not above the template, so the copy has to follow the turn
    // while the original part stays correct.
    ExpectFresh({copy, copiedPart, copiedHidden, part});
}

}  // namespace

namespace {

// A read-only sweep trusts each frame once checked: a change made between sweeps, or in one
// nested inside another after it ends, must still be seen by the next read, in a sweep or not.
TEST_F(HierarchyCacheTest, ReadOnlySweepsSeeWhatChangedBeforeThem) {
    Tree tree;
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
    };
    // These changes add up, since one tree serves all the cases. Moving the finger comes last so
    // that it still hangs below the hand, arm and root while those change.
    const std::vector<Case> cases = {
        {"root moves", [](Tree& t) { t.root->transform().localPosition.x += 2; }},
        {"arm turns", [](Tree& t) { t.arm->transform().localRotation += 15; }},
        {"hand grows", [](Tree& t) { t.hand->transform().localScale.x *= 3; }},
        {"finger moves to the leg", [](Tree& t) { t.finger->transform().SetParent(&t.leg->transform()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The sweep lasts as long as this object, so the braces end it before the change.
            // Writing to the tree inside a sweep would break the trust it places in frames already
            // checked.
            const Transform::ReadOnlySweep sweep;
            ExpectFresh(tree.all());
        }
        c.change(tree);
        {
            const Transform::ReadOnlySweep sweep;
            ExpectFresh(tree.all());
            {
                // When this inner sweep ends the outer one is still open, and reads after both
                // have ended must be right as well.
                const Transform::ReadOnlySweep inner;
                ExpectFresh(tree.all());
            }
        }
        // This read takes place with no sweep open, so what the sweeps left behind must also serve
        // ordinary reads.
        ExpectFresh(tree.all());
    }
}

}  // namespace
