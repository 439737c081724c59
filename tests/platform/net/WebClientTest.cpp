/*
 * Runs WebClient against a real HTTP server on the local machine, and checks picture decoding on
 * good and damaged bytes. The server listens on its own thread while the test thread plays the
 * frame loop: it starts a call, polls until the call is done, then reads the response. Calls must
 * be held by the test while they run, since one that nobody holds is cancelled at the next poll.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/net/WebClient.h"
#include "platform/render/Picture.h"

namespace {

/// Polls the facility (as frames do) until the call is done or a second of real time passed.
bool Finish(const std::shared_ptr<WebCall>& call) {
    // Two seconds is more than the one-second total timeout that Request sets, so a call that
    // times out can still end as a failed one before polling stops.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!call->done() && std::chrono::steady_clock::now() < end) {
        WebClient::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return call->done();
}

class WebClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        server.Get("/bytes", [](const httplib::Request&, httplib::Response& res) { res.set_content(std::string(3000, 'x'), "text/plain"); });
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) { res.set_content(req.body, "text/plain"); });
        // Points a web client at a local file, to show that a redirect cannot lead from HTTP to
        // another scheme.
        server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
        server.set_keep_alive_max_count(1);  // a stopping server waits on no idle connection
        // Binding here and not on the thread means the port is known before a request is built,
        // and letting the system choose it avoids clashes with ports in use.
        port = server.bind_to_any_port("127.0.0.1");
        // Listening blocks until the server is stopped, so it needs a thread of its own.
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop that came before the thread began listening would be lost.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        // Calls are dropped first, then the server is stopped. The join comes last because the
        // thread does not leave its listening loop before the stop.
        WebClient::CancelAll();
        server.stop();
        thread.join();
    }
    // The short timeouts keep a failing test brief; maxBytes is open to the caller for the limit
    // test.
    WebRequest Request(const std::string& path, long long maxBytes = 1 << 20) const {
        WebRequest r;
        r.url = "http://127.0.0.1:" + std::to_string(port) + path;
        r.maxBytes = maxBytes;
        r.connectTimeoutMs = 500;
        r.totalTimeoutMs = 1000;
        return r;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

}  // namespace

// Fields keep the order given, b before a. A space becomes %20 and not a plus sign, & and = inside
// a value are escaped, and an empty value keeps its name and equals sign.
TEST_F(WebClientTest, GetsBytesAndPostsFormFieldsInOrderEncoded) {
    auto get = WebClient::Start(Request("/bytes"));
    ASSERT_TRUE(Finish(get));
    EXPECT_TRUE(get->response().ok);
    EXPECT_EQ(get->response().body.size(), 3000u);
    WebRequest post = Request("/echo");
    post.method = WebRequest::Method::Post;
    post.form = {{"b", "1 2"}, {"a", "x&y=z"}, {"empty", ""}};
    auto echo = WebClient::Start(post);
    ASSERT_TRUE(Finish(echo));
    EXPECT_EQ(echo->response().body, "b=1%202&a=x%26y%3Dz&empty=");
}

// The limit is inclusive: 3000 bytes pass a limit of 3000, while a limit of 2999 fails the call
// and leaves an empty body, not the first 2999 bytes.
TEST_F(WebClientTest, AnAnswerOverTheLimitIsDroppedWhole) {
    for (const long long limit : {2999LL, 3000LL}) {
        auto call = WebClient::Start(Request("/bytes", limit));
        ASSERT_TRUE(Finish(call));
        EXPECT_EQ(call->response().ok, limit >= 3000) << limit;
        EXPECT_EQ(call->response().body.size(), limit >= 3000 ? 3000u : 0u) << limit;
    }
    EXPECT_TRUE(Log::Contains("answer over 2999 bytes, dropped"));
}

TEST_F(WebClientTest, AddressesOtherThanHttpFailAtOnce) {
    for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "http://"}) {
        WebRequest r;
        r.url = url;
        auto call = WebClient::Start(r);
        // There is no polling before this check, so the refusal must already have happened inside
        // Start.
        EXPECT_TRUE(call->done()) << url;
        EXPECT_FALSE(call->response().ok) << url;
    }
    EXPECT_EQ(WebClient::inFlight(), 0);
}

TEST_F(WebClientTest, ARedirectToAnotherSchemeIsNotFollowed) {
    auto call = WebClient::Start(Request("/to-file"));
    ASSERT_TRUE(Finish(call));
    EXPECT_FALSE(call->response().ok);
    EXPECT_EQ(call->response().body, "");
}

TEST_F(WebClientTest, ACallNobodyHoldsIsCancelled) {
    // The returned pointer is a temporary that is gone at the end of this statement. The call
    // still counts as in flight until the next poll finds it without a holder.
    WebClient::Start(Request("/bytes"));
    EXPECT_EQ(WebClient::inFlight(), 1);
    WebClient::Poll();
    EXPECT_EQ(WebClient::inFlight(), 0);
}

TEST(PictureTest, OnlyWholePicturesWithinTheSizeLimitAreDecoded) {
    // Binary mode keeps the bytes as they are on platforms that translate line ends.
    std::ifstream file(std::string(KR_TEST_DIR) + "/../tools/promoserver/sample/pictures/icon_1.png", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string png = bytes.str();
    std::string huge = png;  // the header claims 100,000 pixels a side
    // In a PNG the width is stored at bytes 16 to 19, high byte first: 0x000186A0 is 100,000. The
    // casts are needed because 0x86 and 0xA0 do not fit a signed char.
    huge[16] = 0, huge[17] = 1, huge[18] = static_cast<char>(0x86), huge[19] = static_cast<char>(0xA0);
    struct Case {
        const char* name;
        std::string bytes;
        bool decoded;
    };
    const Case cases[] = {{"png", png, true},
                          {"text", "hello, not a picture", false},
                          {"empty", "", false},
                          {"truncated", png.substr(0, png.size() / 2), false},
                          {"huge header", huge, false}};
    for (const Case& c : cases) {
        std::string error;
        auto picture = Picture::Decode(c.bytes, error);
        EXPECT_EQ(picture != nullptr, c.decoded) << c.name << ": " << error;
        // The error text is empty exactly when decoding succeeded, so callers can rely on either
        // sign.
        EXPECT_EQ(error.empty(), c.decoded) << c.name;
        if (picture) {
            EXPECT_EQ(picture->width(), 96);
        }
    }
}
