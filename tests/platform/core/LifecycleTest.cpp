/*
 * Drives an Engine by hand, frame by frame, and checks when component callbacks run and what
 * object creation, copying, parenting, destruction and scene loading leave behind. Test behaviours
 * append "label.Callback" to one shared list, so a single comparison checks both which callbacks
 * ran and in what order. A typical test builds objects, clears the list of what creation logged,
 * steps frames and compares. Callbacks can run inside AddComponent, before a test has set the
 * label, so the place of that clear matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace {

// Shared by the behaviours and tests here, and it outlives a single test, so SetUp empties it.
// Tests also clear it halfway to drop what building their objects logged.
std::vector<std::string> g_calls;

class Recorder : public Behaviour<Recorder> {
public:
    // Callbacks that run inside AddComponent log under this default, since the caller can set the
    // label only after AddComponent returns. On a copied object the copied label is already in
    // place.
    std::string label = "r";
    int updates = 0;
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override {
        ++updates;
        g_calls.push_back(label + ".Update");
    }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

// Holds one reference of each kind that copying must tell apart: an object inside the copied tree,
// a component inside it, and an object outside it.
class Holder : public Behaviour<Holder> {
public:
    ObjectRef child;
    Ref<Recorder> recorder;
    ObjectRef outside;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        Log::SetEcho(false);
    }
    // gtest builds a new fixture for each test, so frame counts, scenes and objects start afresh
    // with this engine.
    Engine engine;
};

// Follows one component through two frames, a switch off and on, and destruction. Start comes
// once: switching the object on again repeats OnEnable but not Start.
TEST_F(LifecycleTest, CallsRunInTheExpectedOrder) {
    GameObject* obj = GameObject::Create("a");
    obj->AddComponent<Recorder>()->label = "a";  // Awake/OnEnable ran before the label was set
    g_calls.clear();
    engine.Frame();
    engine.Frame();
    obj->SetActive(false);
    obj->SetActive(true);
    GameObject::Destroy(obj);
    // The five are Start, two Updates, OnDisable and OnEnable. SetActive logs at once, while
    // Destroy has logged nothing yet.
    EXPECT_EQ(g_calls.size(), 5u);  // nothing destroyed before the frame ends
    // The object marked for destruction still gets its Update in this frame; OnDisable and
    // OnDestroy follow it.
    engine.Frame();
    const std::vector<std::string> expected = {"a.Start", "a.Update", "a.Update", "a.OnDisable",
                                               "a.OnEnable", "a.Update", "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(g_calls, expected);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

// A component added under an inactive parent gets no callbacks until the parent is switched on.
// From then on it runs in the place its creation gave it, not in the order of waking.
TEST_F(LifecycleTest, InactiveObjectsWaitForAwakeAndUpdateInCreationOrder) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    // Awake has not run when this returns, so the label set next is the one that "c.Awake" is
    // logged with later.
    auto* c = child->AddComponent<Recorder>();
    c->label = "c";
    GameObject* other = GameObject::Create("other");
    other->AddComponent<Recorder>()->label = "o";
    EXPECT_TRUE(std::find(g_calls.begin(), g_calls.end(), "r.Awake") != g_calls.end());  // other's
    g_calls.clear();
    engine.Frame();
    EXPECT_EQ(c->updates, 0);
    parent->SetActive(true);
    engine.Frame();
    // The first frame gives o.Start and o.Update. In the second, c runs before o although it woke
    // later, because it was created first.
    const std::vector<std::string> expected = {"o.Start", "o.Update", "c.Awake", "c.OnEnable", "c.Start",
                                               "c.Update", "o.Update"};
    EXPECT_EQ(g_calls, expected);
}

// Checks that a copy is complete in itself: references into the copied tree point at the copied
// parts, while a reference out of the tree still points at the same object as before.
TEST_F(LifecycleTest, InstantiateCopiesComponentsChildrenAndInnerReferences) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* tmpl = GameObject::CreateTemplate("bubble");
    GameObject* inner = GameObject::Create("inner", &tmpl->transform());
    // This offset adds to the position given to Instantiate: 1 + 5 gives the world x of 6 checked
    // below.
    inner->transform().localPosition = {1, 2, 0};
    auto* rec = inner->AddComponent<Recorder>();
    rec->label = "inner";
    auto* holder = tmpl->AddComponent<Holder>();
    holder->child = inner;
    holder->recorder = rec;
    holder->outside = outside;
    EXPECT_TRUE(g_calls.empty());  // templates never run
    EXPECT_EQ(GameObject::Find("bubble"), nullptr);

    GameObject* copy = GameObject::Instantiate(tmpl, Vector3{5, 0, 0});
    ASSERT_NE(copy, tmpl);
    auto* h = copy->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(copy->transform().childCount(), 1);
    GameObject* copiedInner = copy->transform().GetChild(0)->gameObject();
    // The reference must lead to the copy's own child. Had the pointer been carried over
    // unchanged, it would still lead to the template's inner object.
    EXPECT_EQ(h->child.get(), copiedInner);
    EXPECT_EQ(h->recorder.get(), copiedInner->GetComponent<Recorder>());
    EXPECT_EQ(h->outside.get(), outside);
    EXPECT_EQ(h->recorder->label, "inner");
    EXPECT_FLOAT_EQ(copiedInner->transform().position().x, 6);
    // The label reads "inner" and not "r", so field values are copied before Awake runs on the
    // copy.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"inner.Awake", "inner.OnEnable"}));
}

// Copies a template through a filter, then makes a live object from the result, to show that what
// was filtered out stays out and the reference to the kept child was moved to its copy.
TEST_F(LifecycleTest, FilteredTemplateCopyLeavesOutRejectedPartsAndStaysATemplate) {
    GameObject* tmpl = GameObject::CreateTemplate("bubble");
    GameObject* kept = GameObject::Create("kept", &tmpl->transform());
    GameObject* dropped = GameObject::Create("dropped", &tmpl->transform());
    // Its own name passes the filter; it goes because its parent is rejected, and it must not move
    // up to the root, which ends with one child.
    GameObject::Create("under-dropped", &dropped->transform());
    kept->AddComponent<Recorder>()->label = "kept";
    auto* holder = tmpl->AddComponent<Holder>();
    holder->child = kept;
    tmpl->AddComponent<Recorder>()->label = "root";
    // A part is kept when its predicate returns true. The first judges child objects, the second
    // components. The second rejects a Recorder on the object named "bubble" alone, so the one on
    // "kept" comes through.
    const CopyFilter noRootRecorderNorDropped{
        [](const GameObject& child) { return child.name != "dropped"; },
        [](const Component& c) { return !(dynamic_cast<const Recorder*>(&c) && c.gameObject()->name == "bubble"); }};

    GameObject* lean = GameObject::CopyTemplate(tmpl, noRootRecorderNorDropped);
    ASSERT_NE(lean, nullptr);
    EXPECT_TRUE(lean->isTemplate());
    EXPECT_EQ(lean->GetComponent<Recorder>(), nullptr);
    ASSERT_EQ(lean->transform().childCount(), 1);
    GameObject* leanKept = lean->transform().GetChild(0)->gameObject();
    EXPECT_TRUE(leanKept->isTemplate());
    EXPECT_EQ(lean->GetComponent<Holder>()->child.get(), leanKept);
    EXPECT_TRUE(g_calls.empty());  // a template copy never runs
    EXPECT_EQ(GameObject::Find("kept"), nullptr);

    GameObject* live = GameObject::Instantiate(lean);
    ASSERT_EQ(live->transform().childCount(), 1);
    EXPECT_EQ(live->transform().GetChild(0)->gameObject()->GetComponent<Recorder>()->label, "kept");
    // Only the Recorder on "kept" wakes. A "root" entry here would mean that the rejected
    // component had come through the filtered copy.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"kept.Awake", "kept.OnEnable"}));
}

TEST_F(LifecycleTest, RefsEmptyOnceTheObjectIsDestroyed) {
    GameObject* obj = GameObject::Create("gone");
    Ref<Recorder> ref = obj->AddComponent<Recorder>();
    ObjectRef objRef = obj;
    // The delay is in seconds. At 60 frames a second 0.5 is 30 frames, so both references hold
    // through frame 29 and are empty after the thirtieth.
    GameObject::Destroy(obj, 0.5f);
    engine.RunFrames(29);
    EXPECT_TRUE(ref);
    engine.Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
}

// SetParent must leave the world position alone and work out a new local one. From a at (2, 0), b
// at (2, 2) is offset by (0, 2); turning that back by 90 degrees gives (2, 0), and halving for the
// scale gives (1, 0).
TEST_F(LifecycleTest, ParentingKeepsWorldPoseAndFindsByPath) {
    GameObject* a = GameObject::Create("a");
    a->transform().localPosition = {2, 0, 0};
    a->transform().localRotation = 90;
    a->transform().localScale = {2, 2, 1};
    GameObject* b = GameObject::Create("b");
    b->transform().localPosition = {2, 2, 0};
    b->transform().SetParent(&a->transform());
    EXPECT_NEAR(b->transform().position().x, 2, 1e-5);
    EXPECT_NEAR(b->transform().position().y, 2, 1e-5);
    EXPECT_NEAR(b->transform().localPosition.x, 1, 1e-5);
    EXPECT_NEAR(b->transform().localPosition.y, 0, 1e-5);
    GameObject* c = GameObject::Create("c", &b->transform());
    EXPECT_EQ(a->transform().Find("b/c"), &c->transform());
    EXPECT_EQ(a->transform().Find("b/x"), nullptr);
    b->SetActive(false);
    // GameObject::Find passes over objects that are inactive through a parent, while a path lookup
    // from a transform still reaches them.
    EXPECT_EQ(GameObject::Find("c"), nullptr);
    EXPECT_EQ(a->transform().Find("b/c"), &c->transform());
}

// An asynchronous load takes two frames here. After the first the old scene still stands; after
// the second the old object is gone, the new scene's function has run and the object marked to
// survive is still there.
TEST_F(LifecycleTest, SceneLoadKeepsSurvivorsOnly) {
    GameObject* keep = GameObject::Create("keep");
    GameObject::DontDestroyOnLoad(keep);
    GameObject::Create("old");
    engine.scenes().Register("Next", 2, [] { GameObject::Create("fresh"); });
    auto op = engine.scenes().LoadSceneAsync("Next");
    EXPECT_FALSE(op->isDone);
    engine.Frame();
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(GameObject::Find("old"), nullptr);
    engine.Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 2);
    EXPECT_EQ(GameObject::Find("old"), nullptr);
    EXPECT_NE(GameObject::Find("keep"), nullptr);
    EXPECT_NE(GameObject::Find("fresh"), nullptr);
}

}  // namespace

namespace {

// Together with the next three classes this covers the ways to take part in frames: Start alone,
// Update alone, Update from a base class, and neither.
class StartsOnly : public Behaviour<StartsOnly> {
public:
    void Start() override { g_calls.push_back("StartsOnly.Start"); }
};

class UpdatesOnly : public Behaviour<UpdatesOnly> {
public:
    void Update() override { g_calls.push_back("UpdatesOnly.Update"); }
};

// Inherits its Update from a behaviour above it.
class UpdatesThroughBase : public Behaviour<UpdatesThroughBase, Recorder> {};

// OnEnable is called on activation and not by the frame loop, so overriding it does not make a
// component take frames.
class AnswersCallsOnly : public Behaviour<AnswersCallsOnly> {
public:
    void OnEnable() override { g_calls.push_back("AnswersCallsOnly.OnEnable"); }
};

// The frame loop leaves out components that neither start nor update; every other one, also
// one that starts without updating or updates through its base, still gets its calls in order.
TEST_F(LifecycleTest, OnlyComponentsThatStartOrUpdateTakeFrames) {
    GameObject* obj = GameObject::Create("a");
    Component* answers = obj->AddComponent<AnswersCallsOnly>();
    Component* starts = obj->AddComponent<StartsOnly>();
    Component* updates = obj->AddComponent<UpdatesOnly>();
    UpdatesThroughBase* inherited = obj->AddComponent<UpdatesThroughBase>();
    inherited->label = "base";
    EXPECT_FALSE(answers->TakesFrames());
    EXPECT_TRUE(starts->TakesFrames());
    EXPECT_TRUE(updates->TakesFrames());
    EXPECT_TRUE(inherited->TakesFrames());
    // Drops the OnEnable of AnswersCallsOnly and the Awake and OnEnable that the inherited
    // Recorder logged while being added.
    g_calls.clear();
    engine.Frame();
    engine.Frame();
    // Start runs just before the same component's first Update, not in a pass over the whole list:
    // UpdatesOnly.Update comes ahead of base.Start. The second frame holds just the two updates.
    const std::vector<std::string> expected = {"StartsOnly.Start",   "UpdatesOnly.Update", "base.Start",
                                               "base.Update",        "UpdatesOnly.Update", "base.Update"};
    EXPECT_EQ(g_calls, expected);
}

}  // namespace
