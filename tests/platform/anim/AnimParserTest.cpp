/*
 * Feeds damaged text to the controller and rig parsers and checks both what survives and what is
 * logged. Text goes through AnimJson::Parse into a JSON tree, then through AnimControllerParser or
 * RigParser; the tests read the resulting object and the error lines in Log. Loss is expected to
 * stay local: a faulty key, param, transition or part is dropped while its container still loads.
 * Text that is not JSON gives no object at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/AnimControllerParser.h"
#include "platform/anim/AnimJson.h"
#include "platform/anim/RigParser.h"
#include "platform/core/Log.h"

namespace {

// Hostile or damaged animation files: each must load what is sound, log what is not in one
// short line, and never throw, wrap a number or keep a value playback cannot use.
class AnimParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }

    // Runs both parsing steps. Text that fails the JSON step gives null without reaching the
    // controller parser.
    static std::shared_ptr<AnimatorController> Controller(const std::string& text) {
        nlohmann::json root;
        if (!AnimJson::Parse(text, "hostile.json", root)) return nullptr;
        return AnimControllerParser::Parse(root, "hostile.json", "hostile");
    }

    // Searches every line since the last Clear, so a loop has to clear the log in each round or an
    // earlier round's line would satisfy it.
    static bool LoggedError(const std::string& piece) {
        for (const Log::Line& line : Log::Lines())
            if (line.level == Log::Level::Error && line.text.find(piece) != std::string::npos) return true;
        return false;
    }
};

// A state "s" with one alpha track whose second key is the one under test.
std::string StateWithKey(const std::string& key) {
    // The sound key [0, 1] comes first, so the spliced key has index 1 and log lines name it
    // keys[1].
    return R"({"states": {"s": {"tracks": [{"path": "", "prop": "alpha", "keys": [[0, 1], )" + key + "]}]}}}";
}

TEST_F(AnimParserTest, AKeyWithAnUnusableNumberIsLeftOutAndLogged) {
    const char* const keys[] = {
        "[1e39, 0]",      // beyond a float: would be an endless time
        "[1e30, 0]",      // a float, but no clip lasts that long
        "[0.5, 1e39]",    // a value beyond a float
        "[0.5, -1e300]",  //
    };
    for (const char* key : keys) {
        Log::Clear();
        auto c = Controller(StateWithKey(key));
        ASSERT_TRUE(c) << key;
        ASSERT_EQ(c->states.count("s"), 1u) << key;
        ASSERT_EQ(c->states["s"].tracks.size(), 1u) << key;
        EXPECT_EQ(c->states["s"].tracks[0].keys.size(), 1u) << key;
        EXPECT_TRUE(LoggedError("keys[1]")) << key;
        // The dropped key's time must not have stretched the state; 1e6 is only a generous
        // ceiling.
        EXPECT_LT(c->states["s"].length, 1e6f) << key;
    }
}

TEST_F(AnimParserTest, ALoopTooShortToPlayPlaysOnceAndALengthBeyondAnyClipIsRefused) {
    // A time step of 0.01 would cross a loop of 1e-30 about 1e28 times, so the loop flag is
    // dropped. The state itself stays, as does the one whose length is refused.
    auto c = Controller(R"({"states": {"flicker": {"loop": true, "length": 1e-30},
                                       "forever": {"length": 1e30}}})");
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->states["flicker"].loop);
    EXPECT_TRUE(LoggedError("state 'flicker'"));
    EXPECT_LT(c->states["forever"].length, 1e6f);
    EXPECT_TRUE(LoggedError("state 'forever'"));
}

TEST_F(AnimParserTest, IntegersBeyondAnIntAreRefusedNotWrapped) {
    // 4294967297 is 2^32 + 1 and would wrap to 1, a believable value that would let the transition
    // fire. The param n and the state b both exist, so the number is the transition's only fault.
    auto c = Controller(R"({"params": {"big": 10000000000, "n": 1},
                            "states": {"a": {}, "b": {}},
                            "transitions": [{"param": "n", "equals": 4294967297, "to": "b"}]})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->params.count("big"), 0u);
    EXPECT_TRUE(LoggedError("param 'big'"));
    EXPECT_TRUE(c->transitions.empty());
    EXPECT_TRUE(LoggedError("transitions[0]"));
}

TEST_F(AnimParserTest, AFileThatIsNotJsonQuotesOnlyTheStartOfTheTokenAtFault) {
    // As the string never closes, the token at fault is the whole rest of the text, 100000
    // characters long.
    const std::string token(100000, 'z');
    EXPECT_FALSE(Controller(R"({"states": ")" + token));  // a string that never closes
    ASSERT_EQ(Log::ErrorCount(), 1);
    EXPECT_TRUE(LoggedError("hostile.json: not valid JSON near byte"));
    EXPECT_LT(Log::Lines().back().text.size(), 200u) << Log::Lines().back().text.substr(0, 200);
}

TEST_F(AnimParserTest, ALogLineQuotesOnlyTheStartOfAHugeNameOrValue) {
    // One huge text serves as param, state, path and property name, so different messages have to
    // shorten it.
    const std::string huge(5000, 'q');
    Controller(R"({"params": {")" + huge + R"(": [")" + huge + R"("]}, "states": {")" + huge +
               R"(": {"tracks": [{"path": ")" + huge + R"(", "prop": ")" + huge + R"(", "keys": []}]}}})");
    ASSERT_GE(Log::ErrorCount(), 2);
    for (const Log::Line& line : Log::Lines()) EXPECT_LT(line.text.size(), 400u) << line.text.substr(0, 400);
    // The quote is cut after 40 characters and marked with three dots.
    EXPECT_TRUE(LoggedError(huge.substr(0, 40) + "..."));
}

TEST_F(AnimParserTest, ARigPartWithAnUnusableNumberIsLeftOut) {
    // 1e30 is beyond an int and 1e39 beyond a float. All these numbers fit a double, so the JSON
    // step accepts them and the rig parser has to refuse them.
    const char* const parts[] = {
        R"({"name": "p", "order": 1e30})",
        R"({"name": "p", "pos": [0, 1e39]})",
        R"({"name": "p", "scale": [1e300, 1]})",
        R"({"name": "p", "rot": -1e39})",
    };
    for (const char* part : parts) {
        Log::Clear();
        nlohmann::json root;
        // The sound part comes first: it must be the one that remains, and the faulty one is
        // parts[1].
        ASSERT_TRUE(AnimJson::Parse(std::string(R"({"parts": [{"name": "body"}, )") + part + "]}", "rig.json", root));
        auto rig = RigParser::Parse(root, "rig.json", "rig");
        ASSERT_TRUE(rig) << part;
        EXPECT_EQ(rig->parts.size(), 1u) << part;
        EXPECT_TRUE(LoggedError("parts[1]")) << part;
    }
}

}  // namespace
