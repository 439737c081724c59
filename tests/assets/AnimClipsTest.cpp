/*
 * Tests the shipped animation files against the list of states the game needs. The fixture loads
 * that list and starts each test with a clean log and an empty cache; the tests then read
 * controllers and rigs through AnimLibrary. Some go through the required list, others through
 * every controller file in the folder. They check names, parameters, sprites, paths, timing and
 * loop seams, and the last one plays each state in an engine and looks for logged errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "RequiredAnimations.h"
#include "platform/anim/AnimLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace {

namespace fs = std::filesystem;

/// The names of a child path, outermost first ("Body/Glow" gives Body, Glow).
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> names;
    size_t start = 0;
    // For "Body/Glow" the first end is 4, giving Body; the next search finds no slash, so end is
    // clipped to 9 and gives Glow. Start is then 10 and the loop stops. Because of the <=, an
    // empty path gives one empty name and a trailing slash a last empty one.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

/// A required state together with the clip the controller file gives it.
struct RequiredClip {
    // Borrowed pointers: controller and state point into the fixture's required list, so that list
    // must not change while they are in use.
    const RequiredController* controller;
    const RequiredState* state;
    const AnimClip* clip;
};

/// The shipped animation files, read by the engine's own loader.
class AnimClipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        AnimLibrary::SetFolder("");
        // Makes each test read the files afresh instead of what an earlier one cached.
        AnimLibrary::ClearCache();
        std::string error;
        required = RequiredAnimations::Load(error);
        // A fatal failure here keeps the test body from running, so no test passes just because
        // its list is empty.
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_FALSE(required.empty());
    }
    void TearDown() override { AnimLibrary::ClearCache(); }

    static std::string FileOf(const std::string& controller) { return "assets/anim/" + controller + ".json"; }

    /// Every error logged since the last Clear, one per line.
    static std::string Errors() {
        // Gathers error lines only, to be shown in a failure message; lines of other levels are
        // left out.
        std::string out;
        for (const Log::Line& line : Log::Lines())
            if (line.level == Log::Level::Error) out += line.text + "\n";
        return out;
    }

    /// Controller names of every file in the animation folder (the requirement list aside).
    static std::vector<std::string> ControllerFiles() {
        std::vector<std::string> names;
        // The iterator does not go into subfolders, so the files under rigs are not taken for
        // controllers.
        for (const auto& entry : fs::directory_iterator(RequiredAnimations::Folder()))
            if (entry.path().extension() == ".json" && entry.path().stem() != "required_states")
                names.push_back(entry.path().stem().string());
        return names;
    }

    /// Every required state that its file has (missing ones are the existence test's to report).
    std::vector<RequiredClip> RequiredClips() const {
        std::vector<RequiredClip> out;
        for (const RequiredController& c : required) {
            auto controller = AnimLibrary::Controller(c.name);  // cached until TearDown, so clips stay valid
            if (!controller) continue;
            for (const RequiredState& s : c.states)
                if (const AnimClip* clip = controller->FindState(s.name)) out.push_back({&c, &s, clip});
        }
        return out;
    }

    // Filled by SetUp for each test; RequiredClips hands out pointers to its elements.
    std::vector<RequiredController> required;
};

/// True when `path` names a part alone, or a chain of parts from the rig's root down.
bool RigHasPath(const RigDefinition& rig, const std::string& path) {
    std::unordered_map<std::string, std::string> parentOf;
    // Maps each part to its parent; a part at the root has an empty parent name.
    for (const RigPart& part : rig.parts) parentOf[part.name] = part.parent;
    // A bare part name is accepted at any depth.
    if (parentOf.count(path)) return true;
    std::string parent;
    for (const std::string& name : SplitPath(path)) {
        auto it = parentOf.find(name);
        // Each name must be the child of the one before, starting from the empty parent. If Glow
        // hangs on Body and Body on the root, "Body/Glow" passes, but "Glow/Body" fails at once
        // because Glow's parent is not empty.
        if (it == parentOf.end() || it->second != parent) return false;
        parent = name;
    }
    return true;
}

TEST_F(AnimClipsTest, EveryRequiredStateExistsAndIsNotEmpty) {
    for (const RequiredController& c : required) {
        auto controller = AnimLibrary::Controller(c.name);
        // Fatal because the controller is dereferenced below. A missing state is recorded without
        // stopping, so one run can list several.
        ASSERT_NE(controller, nullptr) << FileOf(c.name) << " is missing or unreadable";
        if (c.rig) {
            EXPECT_NE(AnimLibrary::Rig(c.name), nullptr) << "assets/anim/rigs/" << c.name << ".json is missing";
        }
        for (const RequiredState& s : c.states) {
            const AnimClip* clip = controller->FindState(s.name);
            if (!clip) {
                ADD_FAILURE() << FileOf(c.name) << " has no state '" << s.name << "'";
                continue;
            }
            EXPECT_FALSE(clip->tracks.empty()) << FileOf(c.name) << " state '" << s.name << "' animates nothing";
            EXPECT_GT(clip->length, 0) << FileOf(c.name) << " state '" << s.name << "' lasts no time";
        }
        // An empty default state in the list means the file may name whichever it likes.
        if (!c.defaultState.empty()) {
            EXPECT_EQ(controller->defaultState, c.defaultState) << FileOf(c.name) << " default state";
        }
        for (const auto& [param, type] : c.params) {
            auto it = controller->params.find(param);
            // Fatal as well, since the next check reads through the iterator.
            ASSERT_NE(it, controller->params.end()) << FileOf(c.name) << " has no parameter '" << param << "'";
            // Type names other than bool and int are all expected to be triggers.
            const AnimParamType expected = type == "bool" ? AnimParamType::Bool
                                           : type == "int" ? AnimParamType::Integer : AnimParamType::Trigger;
            EXPECT_EQ(it->second.type, expected) << FileOf(c.name) << " parameter '" << param << "' is not a " << type;
        }
    }
}

// Covers every controller file in the folder, including those the required list does not mention.
TEST_F(AnimClipsTest, EveryControllerAndRigFileLoadsWithoutErrors) {
    for (const std::string& name : ControllerFiles()) {
        // Cleared for each file, so an error is reported under the file that caused it.
        Log::Clear();
        EXPECT_NE(AnimLibrary::Controller(name), nullptr) << FileOf(name);
        // The returned rig is not checked here; a problem in loading it shows through the error
        // count below.
        if (fs::exists(RequiredAnimations::Folder() + "/rigs/" + name + ".json")) AnimLibrary::Rig(name);
        EXPECT_EQ(Log::ErrorCount(), 0) << FileOf(name) << ":\n" << Errors();
    }
}

TEST_F(AnimClipsTest, EverySpriteAClipOrRigNamesIsInTheBuiltAtlas) {
    std::ifstream in(std::string(KR_BUILD_ASSET_DIR) + "/atlas.json");
    // With exceptions off, a missing or broken file gives a discarded value instead of a throw,
    // and the assertion below reports it.
    const nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(atlas.is_object() && atlas.contains("sprites")) << "the build has no atlas.json";
    const nlohmann::json& sprites = atlas["sprites"];
    for (const std::string& name : ControllerFiles()) {
        auto controller = AnimLibrary::Controller(name);
        ASSERT_NE(controller, nullptr) << FileOf(name);
        for (const auto& [stateName, clip] : controller->states)
            for (const AnimTrack& track : clip.tracks) {
                // For other properties the key's text is not a sprite name, so those tracks are
                // skipped.
                if (track.prop != AnimProp::Sprite) continue;
                for (const AnimKey& key : track.keys)
                    EXPECT_TRUE(sprites.contains(key.value.text))
                        << FileOf(name) << " state '" << stateName << "' track '" << track.path
                        << "' names the sprite '" << key.value.text << "', which the atlas lacks";
            }
        // A rig is optional: a controller without a rig file is done once its clips are checked.
        if (!fs::exists(RequiredAnimations::Folder() + "/rigs/" + name + ".json")) continue;
        auto rig = AnimLibrary::Rig(name);
        ASSERT_NE(rig, nullptr) << "assets/anim/rigs/" << name << ".json";
        // Parts may have no sprite, for instance when they just carry other parts.
        for (const RigPart& part : rig->parts)
            EXPECT_TRUE(part.sprite.empty() || sprites.contains(part.sprite))
                << "rig " << name << " part '" << part.name << "' names the missing sprite '" << part.sprite << "'";
    }
}

TEST_F(AnimClipsTest, EveryAnimatedPathExistsInItsRigOrTemplate) {
    for (const RequiredController& c : required) {
        auto controller = AnimLibrary::Controller(c.name);
        ASSERT_NE(controller, nullptr) << FileOf(c.name);
        auto rig = c.rig ? AnimLibrary::Rig(c.name) : nullptr;
        // Fails when a rig is required but does not load; otherwise the paths would be compared
        // with the children list by mistake.
        ASSERT_TRUE(!c.rig || rig) << "assets/anim/rigs/" << c.name << ".json";
        const std::set<std::string> children(c.children.begin(), c.children.end());
        for (const auto& [stateName, clip] : controller->states)
            for (const AnimTrack& track : clip.tracks) {
                // An empty path names no child, so there is nothing to look up.
                if (track.path.empty()) continue;
                // Without a rig the whole path must be in the list. If the list holds just
                // "Body/Glow", a track on "Body" fails, although BuildTemplate would create that
                // object on the way.
                const bool known = rig ? RigHasPath(*rig, track.path) : children.count(track.path) > 0;
                EXPECT_TRUE(known) << FileOf(c.name) << " state '" << stateName << "' animates '" << track.path
                                   << "', which the " << (rig ? "rig" : "list of template children") << " lacks";
            }
    }
}

TEST_F(AnimClipsTest, StatesAreOverBeforeTheCodeMovesOn) {
    for (const RequiredClip& r : RequiredClips()) {
        // A negative limit means the game sets no time for this state.
        if (r.state->within < 0) continue;
        float end = r.clip->length;
        // A track can end after the clip's stated length, so the latest end counts. With length
        // 0.5, a track ending at 0.7 and a limit of 0.6, the state fails. The small margin in the
        // check allows for float rounding.
        for (const AnimTrack& track : r.clip->tracks) end = std::max(end, track.EndTime());
        EXPECT_LE(end, r.state->within + 1e-4f) << FileOf(r.controller->name) << " state '" << r.state->name << "' runs "
                                                << end << " s, but the game moves on after " << r.state->within << " s";
    }
}

/// Blended properties only: a sprite or switch may step at the wrap as at any other key.
bool SameAtSeam(const AnimTrack& track, float length) {
    if (AnimTrack::IsDiscrete(track.prop)) return true;
    // Compares the values at time 0 and at the clip's full length, the two moments that meet when
    // the loop wraps.
    const AnimValue a = track.Sample(0), b = track.Sample(length);
    for (int i = 0; i < AnimTrack::ComponentCount(track.prop); ++i) {
        float gap = std::fabs(a.v[i] - b.v[i]);
        // A turn from 0 to 360 leaves a gap of 0 and passes; one from 0 to 350 leaves 10 and
        // counts as a jump.
        if (track.prop == AnimProp::Rotation) gap = std::fabs(std::remainder(gap, 360.0f));  // whole turns wrap
        if (gap > 1e-3f) return false;
    }
    return true;
}

TEST_F(AnimClipsTest, LoopingStatesWrapWithoutAJump) {
    for (const RequiredClip& r : RequiredClips()) {
        // A state is checked if either the required list or the clip itself says it loops.
        if (!(r.state->loop || r.clip->loop)) continue;
        for (const AnimTrack& track : r.clip->tracks)
            EXPECT_TRUE(SameAtSeam(track, r.clip->length))
                << FileOf(r.controller->name) << " state '" << r.state->name << "' track '" << track.path << "' "
                << AnimTrack::PropName(track.prop) << " jumps where the loop wraps";
    }
}

/// An object built as the game's template would be: the rig, or the listed children, each drawable.
GameObject* BuildTemplate(const RequiredController& c) {
    GameObject* root = GameObject::Create(c.name);
    root->AddComponent<SpriteRenderer>();
    for (const std::string& path : c.children) {
        Transform* parent = &root->transform();
        for (const std::string& name : SplitPath(path)) {
            // Reuses an object that an earlier path has made, so "Body/Glow" and "Body/Eyes" share
            // one Body, and the order of the list does not matter.
            Transform* next = parent->Find(name);
            if (!next) {
                GameObject* child = GameObject::Create(name, parent);
                child->AddComponent<SpriteRenderer>();
                next = &child->transform();
            }
            parent = next;
        }
    }
    return root;
}

TEST_F(AnimClipsTest, EveryStatePlaysToItsEndOnItsTemplateWithoutErrors) {
    Engine engine;
    for (const RequiredController& c : required) {
        auto controller = AnimLibrary::Controller(c.name);
        ASSERT_NE(controller, nullptr) << FileOf(c.name);
        // Cleared after the controller has loaded, so the count below covers building and playing.
        Log::Clear();
        GameObject* root = c.rig ? GameObject::Create(c.name) : BuildTemplate(c);
        // Exactly one of the two players is made: the skeleton for a rig, the animator for a
        // template. The other pointer stays null and is skipped in the loop.
        auto* skeleton = c.rig ? root->AddComponent<SkeletonAnimation>(c.name) : nullptr;
        auto* animator = c.rig ? nullptr : root->AddComponent<Animator>(c.name);
        engine.RunFrames(1);
        for (const auto& [stateName, clip] : controller->states) {
            if (skeleton) skeleton->SetAnimation(stateName, clip.loop);
            if (animator) animator->Play(stateName);
            // Counts 60 frames to the second and adds two to get past the end: a clip of 0.51 s
            // needs 30.6 frames, rounded up to 31, so 33 are run.
            engine.RunFrames(static_cast<int>(std::ceil(clip.length * 60)) + 2);
        }
        EXPECT_EQ(Log::ErrorCount(), 0) << FileOf(c.name) << ":\n" << Errors();
    }
}

}  // namespace
