/*
 * Runs the whole promotion client against a real HTTP server on the loopback address, from the
 * endpoint settings through the requests to the filled records. The good path checks every record
 * of the sample folder and the exact form fields that were posted. The others break answers,
 * transports, pictures and links, and expect the built-in records to stand and a line to be
 * logged. Tests fill settings and server first, call StartClient next, and then run frames until
 * the answers are in, since results are taken over during frames.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "PromotionFixture.h"
#include "platform/render/Picture.h"

namespace {

// A file that cannot be opened gives an empty text, so a search in it fails the test instead of
// throwing.
std::string FileText(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A loopback port that was free a moment ago and on which nothing listens.
int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    // The port is still zero from the initialisation, which makes the system choose a free one;
    // getsockname then reads back which. The socket is closed without ever listening, so a later
    // connection is refused at once.
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace

TEST_F(PromotionFixture, EmptyEndpointsFailAtOnceAndTheBuiltInRecordsStand) {
    StartClient();
    engine.Frame();
    // A request that fails for want of an address still counts as finished. Three are made at
    // start, for the screen, the apps and the coins; the rating address is not among them.
    EXPECT_EQ(client->requestsFinished, 3);
    EXPECT_EQ(WebClient::inFlight(), 0);
    EXPECT_EQ(client->dataInfo.number_level_passed_to_rate.rate_condition, "5");
    EXPECT_TRUE(client->MoreApp.empty());
    EXPECT_TRUE(client->InstallApp.empty());
    EXPECT_TRUE(Log::Contains("no address configured"));
    // Starting the client also makes it the current store promotion and hands the built-in rate
    // condition to PlayServices as a number.
    EXPECT_EQ(&IStorePromotion::Current(), client);
    EXPECT_EQ(PlayServices::RateConditionValue(), 5);
}

TEST_F(PromotionFixture, TheSampleFolderFillsEveryRecord) {
    ServeSample();
    PointAt();
    StartClient();
    ASSERT_TRUE(RunUntilAnswered());
    // The first wait covers the three answers and says nothing about particular pictures, so the
    // two that are checked are awaited by name.
    ASSERT_TRUE(RunUntil([this] { return client->FullSceenImage && client->dataInfo.twiter_share.twitterImage; }));
    const DataInfo& d = client->dataInfo;
    EXPECT_EQ(d.appUrl, "https://example.com/apps/star-garden");
    EXPECT_EQ(d.thumbnailUrl, server->Address() + "/pictures/fullscreen.png");
    EXPECT_EQ(d.facebook_share.caption, "Save the kits!");
    EXPECT_EQ(d.facebook_share.link, "https://example.com/kitrescue");
    EXPECT_EQ(d.facebook_invite.message, "Come and rescue kits with me");
    EXPECT_EQ(d.twiter_share.message, "I freed every kit in Kit Rescue!");
    EXPECT_EQ(d.number_level_passed_to_rate.rate_condition, "4");
    // The text "4" from the answer has replaced the built-in 5 in PlayServices as well, not just
    // in the client's record.
    EXPECT_EQ(PlayServices::RateConditionValue(), 4);
    EXPECT_EQ(d.levelAds.url, "https://example.com/apps/moon-hop");
    ASSERT_EQ(client->smartMoreApps.size(), 3u);
    EXPECT_EQ(client->smartMoreApps[0].image, server->Address() + "/pictures/smart_big.png");
    EXPECT_EQ(client->smartMoreApps[2].url, "https://example.com/apps/river-run");
    ASSERT_EQ(client->lstBanner.size(), 2u);
    EXPECT_EQ(client->lstBanner[0].name, "facebook");
    EXPECT_EQ(client->lstBanner[1].name, "admob");
    ASSERT_EQ(client->lstFullScreen.size(), 1u);
    EXPECT_EQ(client->lstFullScreen[0].name, "admob");
    ASSERT_EQ(client->MoreApp.size(), 3u);
    EXPECT_EQ(client->MoreApp[1].title, "Moon Hop Adventures");
    EXPECT_EQ(client->MoreApp[2].star, "3");
    const RewardInfo& r = client->rewardInfo;
    EXPECT_EQ(r.rate_reward.coin, 50);
    EXPECT_EQ(r.rate_reward.url, "https://example.com/rate");
    EXPECT_EQ(r.video_reward.coin, 20);
    EXPECT_EQ(r.fb_reward.coin, 30);
    EXPECT_EQ(r.fb_reward.name, "Log in");
    EXPECT_EQ(r.fb_Share_reward.coin, 10);
    EXPECT_EQ(r.fb_Share_reward.time, 3);
    ASSERT_EQ(client->InstallApp.size(), 3u);
    EXPECT_EQ(client->InstallApp[1].id, 1);
    EXPECT_EQ(client->InstallApp[1].coin, 80);
    EXPECT_EQ(client->InstallApp[0].iconUrl, server->Address() + "/pictures/icon_1.png");
    EXPECT_EQ(client->InstallApp[0].installUrl, "https://example.com/apps/star-garden");
    EXPECT_EQ(client->IconInstallAppList.size(), 3u);
    EXPECT_EQ(client->FullSceenImage->width(), 360);
    // A complete and correct answer set must pass without a single logged error.
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(PromotionFixture, RequestsPostTheirFormFieldsInOrder) {
    // The stored time has to be in place before the start, because the screen request sends it
    // along as its last field.
    Settings::SetString(QuorvelLib::kTimeReward, "t-7");
    ServeSample();
    PointAt();
    StartClient();
    ASSERT_TRUE(RunUntilAnswered());
    const std::string size = "screenWidth=" + std::to_string(Screen::width()) + "&screenHigh=" + std::to_string(Screen::height());
    std::vector<std::string> posts;
    // Picture fetches are left out, as this test is about the three posts. These may reach the
    // server in any order, hence the sorting, but the order of the fields within each body is
    // compared exactly.
    for (const std::string& s : Seen())
        if (s.rfind("/pictures/", 0) != 0) posts.push_back(s);
    std::sort(posts.begin(), posts.end());
    const std::vector<std::string> expected = {
        "/free_coin?appId=kit-android",
        "/free_screen?appId=kit-android&uuid=&merchantId=1&versionCode=1&versionName=1.0&" + size + "&time=t-7",
        "/more_app?appId=kit-android&" + size,
    };
    EXPECT_EQ(posts, expected);
}

TEST_F(PromotionFixture, TheDailyRewardTimeIsStoredForTheNextRequest) {
    ServeSample();
    PointAt();
    StartClient();
    // The time is placed in the record after the first frame. The sample answers leave it alone,
    // and once they are handled it must be in the settings, where the next screen request finds
    // it.
    client->dataInfo.daily_reward.time = "12345";
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(client->dataInfo.daily_reward.time, "12345");
    EXPECT_EQ(Settings::GetString(QuorvelLib::kTimeReward), "12345");
}

/// Malformed answers and broken transports: each case breaks all four endpoints at once.
struct BrokenCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::map<std::string, std::string> files;  // answer files; absent ones answer 404
    const char* path;                          // "" for the usual endpoints, else one route for all
    // A piece of text that some line of the log must contain after the run.
    const char* logged;
};

// The fixture already derives from the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class BrokenAnswers : public PromotionFixture, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenAnswers, LeaveTheBuiltInRecordsAndALoggedLine) {
    const BrokenCase& c = GetParam();
    const int closedPort = ClosedPort();
    // The four faulty routes are registered for every case, and the path of the case decides
    // whether one of them is used. Cases without a path go to the usual endpoints and get their
    // damage from the files.
    Serve(c.files, [this](httplib::Server& s) {
        s.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Far longer than the fixture's limit of 400 ms, so the client must give up first. The
            // wait ends early when the test is being torn down.
            SlowDown(1.5);
            res.set_content(ReadSample("free_screen.json"), "application/json");
        });
        // Status 307 keeps the method, so the client posts to the same route again and again until
        // its own limit on redirects ends it.
        s.Post("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop", 307); });
        s.Post("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Announces 5000 bytes, sends the beginning of an object and then returns false, which
            // breaks the connection in the middle of the answer.
            res.set_content_provider(5000, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("{\"appUrl\": \"https://exa", 24);
                return false;
            });
        });
        s.Post("/huge", [](const httplib::Request&, httplib::Response& res) {
            // Valid JSON on purpose: at a little over 200 KiB against a limit of 64 KiB, its size
            // is the one thing that can get it dropped.
            res.set_content("[" + std::string(200 * 1024, ' ') + "]", "application/json");
        });
    });
    PointAt(c.path);
    // The server is running in this case too, so all four settings are moved to the port on which
    // nothing listens.
    if (std::string(c.path) == "/refused")
        for (const char* key : kEndpointKeys) Settings::SetString(key, "http://127.0.0.1:" + std::to_string(closedPort) + "/x");
    StartClient();
    // Failed requests have to count as finished as well; otherwise this wait would run into its
    // time limit.
    ASSERT_TRUE(RunUntilAnswered());
    // A few more frames give a late result the chance to show up before the records are checked.
    engine.RunFrames(3);
    EXPECT_EQ(client->dataInfo.number_level_passed_to_rate.rate_condition, "5");
    EXPECT_EQ(client->dataInfo.levelAds.url, "");
    EXPECT_EQ(client->dataInfo.levelAds.image, "");
    EXPECT_TRUE(client->smartMoreApps.empty());
    EXPECT_TRUE(client->lstBanner.empty());
    EXPECT_TRUE(client->MoreApp.empty());
    EXPECT_TRUE(client->InstallApp.empty());
    EXPECT_EQ(client->rewardInfo.rate_reward.coin, 0);
    EXPECT_FALSE(client->FullSceenImage);
    // The collected log goes into the failure message, so a failing case shows what was logged
    // instead of the expected text.
    std::string lines;
    for (const Log::Line& line : Log::Lines()) lines += line.text + "\n";
    EXPECT_TRUE(Log::Contains(c.logged)) << c.name << "\n" << lines;
}

// Each row names its case, its answer files, its route and the log text that proves the intended
// fault was met. In WrongTypes the rate condition is the number 7 where a text is expected, so "5"
// stands. In ErrorCodeSections the more_app file is absent, so that endpoint answers 404 and its
// list stays empty for that reason. The function at the end turns the name field into the test's
// name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenAnswers,
    ::testing::Values(
        BrokenCase{"Empty", {{"free_screen.json", ""}, {"more_app.json", ""}, {"free_coin.json", ""}}, "", "empty answer"},
        BrokenCase{"NotJson", {{"free_screen.json", "<html>"}, {"more_app.json", "{oops"}, {"free_coin.json", "nope"}}, "", "not JSON"},
        BrokenCase{"WrongTypes",
                   {{"free_screen.json",
                     R"({"level_ad": ["x"], "number_level_passed_to_rate": {"rate_condition": 7},
                         "smart_more_app": 3, "ad_show": {"banner": {"admob": "2", "facebook": 1.5}}, "appUrl": 5})"},
                    {"more_app.json", R"([{"title": 3}])"},
                    {"free_coin.json", R"({"rating": {"coin": 50, "url": 1}, "install_apps": {"name": "x"}})"}},
                   "", "wrong type"},
        BrokenCase{"ErrorCodeSections",
                   {{"free_screen.json",
                     R"({"level_ad": {"ErrorCode": 1, "url": "u", "image": "i.png"},
                         "number_level_passed_to_rate": {"ErrorCode": 2, "rate_condition": "9"},
                         "smart_more_app": {"ErrorCode": 3, "big_ad": {"url": "u", "image": "i.png"}},
                         "ad_show": {"ErrorCode": 1, "banner": {"admob": 1}}})"},
                    {"free_coin.json", R"({"ErrorCode": 1, "rating": {"ErrorCode": 1, "coin": "50"},
                         "install_apps": [{"name": "x", "url": "u", "coin": "10"}]})"}},
                   "", "(ErrorCode)"},
        BrokenCase{"NotFound", {}, "", "HTTP status 404"},
        BrokenCase{"Huge", {}, "/huge", "bytes, dropped"},
        BrokenCase{"SlowPastTheTimeOut", {}, "/slow", "Timeout"},
        BrokenCase{"ConnectionRefused", {}, "/refused", "Couldn't connect"},
        BrokenCase{"ClosedMidAnswer", {}, "/cut", "web: "},
        BrokenCase{"RedirectLoop", {}, "/loop", "redirects"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

/// Bad links and pictures in an otherwise good answer: the answer is read, the bad part refused.
TEST_F(PromotionFixture, APictureThatIsNotAPictureIsLoggedAndSkipped) {
    auto files = SampleFiles();
    // The name has a proper three-letter extension, so the address passes and the file is fetched;
    // only reading its contents can reveal that it is no picture.
    answers.Write("pictures/fake.png", "this is not a picture at all, only text");
    files["free_screen.json"] = R"({"thumbnailUrl": "{server}/pictures/fake.png", "appUrl": "https://example.com/a"})";
    Serve(files);
    PointAt();
    StartClient();
    ASSERT_TRUE(RunUntilAnswered());
    ASSERT_TRUE(RunUntil([] { return Log::Contains("picture skipped"); }, 2));
    EXPECT_FALSE(client->FullSceenImage);
    // The link from the same answer must survive the failed picture.
    EXPECT_EQ(client->dataInfo.appUrl, "https://example.com/a");
}

TEST_F(PromotionFixture, PicturesAreFetchedOnlyWithAThreeLetterExtensionAndOverHttp) {
    auto files = SampleFiles();
    // The two addresses fail at different checks. The first has a four-letter extension and is
    // never requested; the second ends in a three-letter one, gets past that check and is refused
    // for its scheme, which is what the logged line proves.
    files["free_screen.json"] = R"({"thumbnailUrl": "{server}/pictures/fullscreen.pngx",
                                    "twiter_share": {"picture": "file:///etc/passwd.png"}})";
    Serve(files);
    PointAt();
    StartClient();
    ASSERT_TRUE(RunUntilAnswered());
    engine.RunFrames(5);
    // The server's own record of requests shows that the address was never asked for, which an
    // empty picture alone would not prove.
    for (const std::string& s : Seen()) EXPECT_EQ(s.find("fullscreen.pngx"), std::string::npos) << s;
    EXPECT_FALSE(client->FullSceenImage);
    EXPECT_FALSE(client->dataInfo.twiter_share.twitterImage);
    EXPECT_TRUE(Log::Contains("refused: not an http(s) address"));
}

TEST_F(PromotionFixture, LinksWithOtherSchemesAreRefused) {
    struct Case {
        const char* url;
        bool opens;
    };
    // Web addresses and market links open. Other schemes, an address with a space in it and an
    // empty one are refused.
    const Case cases[] = {{"https://example.com/app", true},  {"http://example.com/app", true},
                          {"market://details?id=x", true},     {"javascript:alert(1)", false},
                          {"file:///etc/passwd", false},       {"intent://x#Intent;end", false},
                          {"https://example.com/a b", false},  {"", false}};
    StartClient();
    for (const Case& c : cases) {
        opened.clear();
        // Links and log are emptied for each case, so a refusal logged earlier cannot satisfy a
        // later row.
        Log::Clear();
        client->OpenURL(c.url);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
        EXPECT_EQ(Log::Contains("link refused"), !c.opens) << c.url;
    }
}

TEST_F(PromotionFixture, StartUpNeverWaitsOnASlowServer) {
    Serve({}, [this](httplib::Server& s) {
        s.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            SlowDown(1.5);
            res.set_content("{}", "application/json");
        });
    });
    // Raised above the server's 1.5 s, so that the requests are still open when they are counted
    // below; a time-out would count as finished.
    PromotionLimits::totalTimeoutMs = 3000;
    PointAt("/slow");
    // Taken before StartClient, so the frame that sends the requests is part of the measured time.
    const auto before = std::chrono::steady_clock::now();
    StartClient();
    engine.RunFrames(10);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    EXPECT_LT(seconds, 1.0);  // far below the server's 1.5 s: nothing waited on it
    EXPECT_EQ(client->requestsFinished, 0);
}

TEST_F(PromotionFixture, TheSettingsFileKeepsTheEndpointsAndTheServerVariableFillsEmptyOnes) {
    ServeSample();
    // The slash at the end must not be doubled when the paths are added, as the expected addresses
    // below show. The variable is put back when the test ends.
    ScopedEnv variable{PromotionEndpoints::kServerVariable, server->Address() + "/"};
    // Only this endpoint is stored in the settings; the others are empty and have to be built from
    // the variable.
    Settings::SetString("urlMoreApp", server->Address() + "/more_app");
    const PromotionEndpoints urls = PromotionEndpoints::Read();
    EXPECT_EQ(urls.urlFreeScreen, server->Address() + "/free_screen");
    EXPECT_EQ(urls.urlGetFreeCoin, server->Address() + "/free_coin");
    StartClient();
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(client->MoreApp.size(), 3u);
    // The settings live in the scratch data folder, and by now the stored key must have reached
    // the file itself.
    EXPECT_NE(FileText(dir / "settings.json").find("urlMoreApp"), std::string::npos);
}
