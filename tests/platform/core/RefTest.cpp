// A weak reference must never read as an object created after its own was freed, even one
// that took over its place.
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace {

// Empty, because the tests look at a component's identity and not at its behaviour.
class Tag : public Behaviour<Tag> {};

class RefTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    Engine engine;
};

TEST_F(RefTest, StaysEmptyWhenLaterObjectsReuseWhatItsObjectLeft) {
    std::vector<ObjectRef> gone;
    std::vector<Ref<Tag>> goneTags;
    // Many objects are freed together so that the later batch has plenty of places to take over.
    for (int i = 0; i < 50; ++i) {
        GameObject* obj = GameObject::Create("gone");
        gone.emplace_back(obj);
        goneTags.emplace_back(obj->AddComponent<Tag>());
        GameObject::Destroy(obj);
    }
    // Destroy takes effect at the end of a frame, so without this step the old objects would still
    // be alive when the new ones are made.
    engine.Frame();
    std::vector<ObjectRef> fresh;
    for (int i = 0; i < 50; ++i) {
        GameObject* obj = GameObject::Create("fresh");
        obj->AddComponent<Tag>();
        fresh.emplace_back(obj);
    }
    for (size_t i = 0; i < gone.size(); ++i) {
        EXPECT_EQ(gone[i].get(), nullptr);
        EXPECT_EQ(goneTags[i].get(), nullptr);
        EXPECT_NE(fresh[i].get(), nullptr);
        EXPECT_EQ(fresh[i]->name, "fresh");
    }
}

TEST_F(RefTest, ACopyAndAReassignmentFollowTheirTarget) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    ObjectRef ref = a;
    ObjectRef copy = ref;
    // Pointing ref elsewhere must not move copy, which holds its own link to a.
    ref = b;
    EXPECT_EQ(copy.get(), a);
    EXPECT_EQ(ref.get(), b);
    ref = nullptr;
    EXPECT_FALSE(ref);
    GameObject::Destroy(a);
    engine.Frame();
    EXPECT_FALSE(copy);
    // Copying a reference that has gone empty gives another empty one, not a link to the freed
    // object.
    ObjectRef copyOfGone = copy;
    EXPECT_FALSE(copyOfGone);
}

}  // namespace
