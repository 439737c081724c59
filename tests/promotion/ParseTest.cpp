/*
 * Gives literal answer texts to the parsing functions and literal addresses to the picture rules,
 * with no server, engine or client involved. The helpers Names and Full turn results into
 * something a table row can be compared with. Together the tables fix how damage is contained: a
 * bad field falls back to its default, a bad section is skipped by itself, and only the list of
 * promoted apps is dropped as a whole.
 */
#include <gtest/gtest.h>

#include "promotion/Parse.h"
#include "promotion/PictureAddress.h"

namespace {

// Flattens each entry to a text such as "facebook:1", so that one comparison covers names, indexes
// and order.
std::vector<std::string> Names(const std::vector<AdShow>& list) {
    std::vector<std::string> names;
    for (const AdShow& a : list) names.push_back(a.name + ":" + std::to_string(a.index));
    return names;
}

// Returns the defaults after a failed expectation, so the caller can go on and report its own
// differences. ASSERT_TRUE cannot be used here, because it needs a function that returns void.
FullScreenAnswer Full(const std::string& text) {
    std::string notes;
    std::optional<FullScreenAnswer> answer = Parse::GetFullScreen(text, notes);
    EXPECT_TRUE(answer.has_value()) << text;
    return answer ? *answer : FullScreenAnswer{};
}

}  // namespace

TEST(ParseTest, AnEmptyConfigurationAnswerGivesNoRecord) {
    std::string notes;
    // Empty text gives no record at all, unlike the malformed texts further down, which give a
    // record full of defaults.
    EXPECT_FALSE(Parse::GetFullScreen("", notes).has_value());
}

TEST(ParseTest, AdNetworksAreListedByIndex) {
    struct Case {
        const char* adShow;
        std::vector<std::string> banner, full;
    };
    // Entries are sorted by index, and an index of zero or below removes the entry. An ErrorCode
    // inside banner or fullscreen empties that list alone, while one beside them empties both.
    // 9000000000 does not fit in 32 bits and must still come through whole. Texts and fractions
    // are not accepted as an index.
    const Case cases[] = {
        {R"({"banner": {"admob": 2, "facebook": 1}})", {"facebook:1", "admob:2"}, {}},
        {R"({"banner": {"admob": 1, "facebook": 2}})", {"admob:1", "facebook:2"}, {}},
        {R"({"banner": {"admob": 0, "facebook": -3}, "fullscreen": {"facebook": 4}})", {}, {"facebook:4"}},
        {R"({"banner": {"ErrorCode": 1, "admob": 1}, "fullscreen": {"admob": 3}})", {}, {"admob:3"}},
        {R"({"banner": {"admob": 1}, "fullscreen": {"ErrorCode": 1, "admob": 3}})", {"admob:1"}, {}},
        {R"({"ErrorCode": 5, "banner": {"admob": 1}})", {}, {}},
        {R"({"banner": {"admob": 9000000000}})", {"admob:9000000000"}, {}},
        {R"({"banner": {"admob": "2", "facebook": 1.5}})", {}, {}},
    };
    for (const Case& c : cases) {
        const FullScreenAnswer a = Full(std::string(R"({"ad_show": )") + c.adShow + "}");
        EXPECT_EQ(Names(a.lstBanner), c.banner) << c.adShow;
        EXPECT_EQ(Names(a.lstFullScreen), c.full) << c.adShow;
    }
}

TEST(ParseTest, SectionsWithAnErrorCodeOrAWrongTypeAreSkippedOneByOne) {
    // Good and bad sections are mixed in one answer to show that none spoils its neighbours. The
    // big ad leads the list; of the four more_app entries, the one with an ErrorCode and the bare
    // number 5 drop out, which leaves b, 1 and 3.
    const FullScreenAnswer a = Full(R"({
        "appUrl": "https://a", "thumbnailUrl": 3,
        "level_ad": {"ErrorCode": 1, "url": "u", "image": "i.png"},
        "facebook_share": {"name": "n", "caption": 4},
        "facebook_invite": "come",
        "number_level_passed_to_rate": {"rate_condition": "7"},
        "smart_more_app": {"big_ad": {"url": "b", "image": "b.png"},
                           "more_app": [{"url": "1"}, {"ErrorCode": 2, "url": "x"}, 5, {"url": "3", "image": "3.png"}]}})");
    EXPECT_EQ(a.dataInfo.appUrl, "https://a");
    EXPECT_EQ(a.dataInfo.thumbnailUrl, "");
    EXPECT_EQ(a.dataInfo.levelAds.url, "");
    EXPECT_EQ(a.dataInfo.levelAds.image, "");
    EXPECT_EQ(a.dataInfo.facebook_share.name, "n");
    EXPECT_EQ(a.dataInfo.facebook_share.caption, "");
    EXPECT_EQ(a.dataInfo.facebook_invite.message, "");
    EXPECT_EQ(a.dataInfo.number_level_passed_to_rate.rate_condition, "7");
    std::vector<std::string> urls;
    for (const SmartMoreApp& s : a.smartMoreApps) urls.push_back(s.url);
    EXPECT_EQ(urls, (std::vector<std::string>{"b", "1", "3"}));
}

TEST(ParseTest, AnswersThatAreNotObjectsGiveTheDefaults) {
    // Covers whole values of the wrong kind, broken text and a number too large for a double. The
    // rate condition "5" is the built-in value.
    for (const char* text : {"[1, 2]", "\"text\"", "12", "{broken", "1e400", "null"}) {
        const FullScreenAnswer a = Full(text);
        EXPECT_EQ(a.dataInfo.number_level_passed_to_rate.rate_condition, "5") << text;
        EXPECT_TRUE(a.smartMoreApps.empty()) << text;
    }
}

TEST(ParseTest, FreeCoinSectionsAndCounts) {
    struct Case {
        const char* text;
        int rateCoin, videoCoin, fbCoin, shareCoin, shareTimes;
        size_t items;
        bool debugNoted;
    };
    // Rating and video coins must be texts, so the number 50 counts as 0, while the Facebook
    // counts accept a number or a text. An ErrorCode at the top drops the install list but not the
    // rating. An unreadable coin keeps its install item, whereas entries that are not objects or
    // carry an ErrorCode are left out. The debug note appears in the row whose login coins are a
    // list.
    const Case cases[] = {
        {R"({"rating": {"coin": "50"}, "watch_video": {"coin": "20"}, "fb_login_coins": {"coins": 30},
             "fb_share_coins": {"coins": "10", "times": 3}, "install_apps": [{"coin": "5"}, {"coin": "x"}]})",
         50, 20, 30, 10, 3, 2, false},
        {R"({"rating": {"coin": 50}, "watch_video": {"coin": "2x"}})", 0, 0, 0, 0, 0, 0, false},
        {R"({"rating": {"ErrorCode": 1, "coin": "50"}, "fb_login_coins": {"coins": [1]}})", 0, 0, 0, 0, 0, 0, true},
        {R"({"ErrorCode": 1, "rating": {"coin": "9"}, "install_apps": [{"coin": "5"}]})", 9, 0, 0, 0, 0, 0, false},
        {R"({"fb_share_coins": {"coins": "99999999999"}, "install_apps": [3, {"ErrorCode": 1}, {"name": "a"}]})", 0, 0, 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        RewardInfo reward;
        std::string debug;
        const std::vector<InstallItem> items = Parse::GetInstallApp(c.text, reward, debug);
        EXPECT_EQ(reward.rate_reward.coin, c.rateCoin) << c.text;
        EXPECT_EQ(reward.video_reward.coin, c.videoCoin) << c.text;
        EXPECT_EQ(reward.fb_reward.coin, c.fbCoin) << c.text;
        EXPECT_EQ(reward.fb_Share_reward.coin, c.shareCoin) << c.text;
        EXPECT_EQ(reward.fb_Share_reward.time, c.shareTimes) << c.text;
        EXPECT_EQ(items.size(), c.items) << c.text;
        // Ids count the items that were kept: in the last row the only survivor stands third in
        // the answer and still gets id 0.
        for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].id, static_cast<int>(i));
        EXPECT_EQ(debug.find("Free coin FB Login: ") != std::string::npos, c.debugNoted) << c.text;
    }
}

TEST(ParseTest, PromotedAppsAreAllOrNothing) {
    std::string notes;
    // Missing fields are fine, but one entry of the wrong type, such as the number 5 as a title,
    // empties the whole list.
    EXPECT_EQ(Parse::GetMoreApp(R"([{"title": "A", "star": "4"}, {"appUrl": "u"}])", notes).size(), 2u);
    for (const char* text : {"", "{}", "[1]", R"([{"title": "A"}, {"title": 5}])", "[{"})
        EXPECT_TRUE(Parse::GetMoreApp(text, notes).empty()) << text;
}

TEST(ParseTest, TheRatingLink) {
    EXPECT_EQ(Parse::GetRateUrl(R"({"url": "market://details?id=x"})"), "market://details?id=x");
    for (const char* text : {"", "[]", R"({"url": 3})", "{"}) EXPECT_EQ(Parse::GetRateUrl(text), "") << text;
}

TEST(ParseTest, WholeNumbersOnly) {
    // The whole text has to be a number that fits in an int. A leading space, a trailing letter, a
    // fraction or an overflow gives 0, so a caller cannot tell bad text from a real "0".
    const std::pair<const char*, int> cases[] = {{"12", 12}, {"-3", -3}, {"", 0}, {"1.5", 0}, {"12a", 0}, {" 1", 0}, {"99999999999", 0}};
    for (const auto& [text, value] : cases) EXPECT_EQ(Parse::ToInt(text), value) << text;
}

TEST(PictureAddressTest, EachPanelsRule) {
    struct Case {
        const char* url;
        bool client, cell, icon;
    };
    // The three rules disagree on purpose-built inputs, so one must not stand in for another. A
    // four-letter extension is turned down by the client alone, an address without an extension is
    // fetched by the cell alone, and "abcd.png" and "ab.png" swap the answers of cell and icon
    // although their extensions are equal.
    const Case cases[] = {
        {"http://h/a.png", true, true, true},     {"http://h/a.jpeg", false, true, true},
        {"abcd.png", true, false, true},          {"ab.png", true, true, false},
        {"no-extension", false, true, false},     {"", false, true, false},
        {".png", true, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PictureAddress::HasThreeLetterExtension(c.url), c.client) << c.url;
        EXPECT_EQ(PictureAddress::CellFetches(c.url), c.cell) << c.url;
        EXPECT_EQ(PictureAddress::IconFetches(c.url), c.icon) << c.url;
    }
}
