#pragma once
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PromoServer.h"
#include "economy/IStorePromotion.h"
#include "gameplay/PlayServices.h"
#include "gameplay/ProgressStore.h"
#include "platform/app/Engine.h"
#include "platform/app/Links.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/net/Reachability.h"
#include "platform/net/WebClient.h"
#include "platform/storage/Settings.h"
#include "promotion/Ads.h"
#include "promotion/HouseAdLayer.h"
#include "promotion/PromotionEndpoints.h"
#include "promotion/PromotionLimits.h"
#include "promotion/QuorvelLib.h"
#include "promotion/VideoAdsController.h"
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"

/// A promotion client in a scratch data folder, talking to a promotion server on a loopback
/// port that the test fills. Time-outs are a fraction of a second, so slow cases stay short.
class PromotionFixture : public ::testing::Test {
protected:
    static constexpr const char* kEndpointKeys[4] = {"urlFreeScreen", "urlMoreApp", "urlGetFreeCoin", "urlRate"};
    static constexpr const char* kAnswerFiles[4] = {"free_screen.json", "more_app.json", "free_coin.json", "rate.json"};

    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        Settings::Reset();
        ProgressStore::ResetShared();
        Reachability::SetOverride(true);
        PlayServices::Reset();
        QuorvelLib::ResetStatics();
        Ads::_registerdBanners.clear();
        PromotionLimits::connectTimeoutMs = 300;
        PromotionLimits::totalTimeoutMs = 400;
        PromotionLimits::answerBytes = 64 * 1024;
        Links::SetOpener([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        if (client) GameObject::Destroy(client->gameObject());
        engine.Frame();
        stopping = true;
        WebClient::CancelAll();
        if (server) server->Stop();
        VideoAdsController::SetProvider(nullptr);
        Links::SetOpener(nullptr);
        PromotionLimits::Reset();
        Reachability::SetOverride(std::nullopt);
        IStorePromotion::Register(nullptr);
        PlayServices::Reset();
        Settings::Reset();
        ProgressStore::ResetShared();
    }

    /// Starts a server answering with these files of its folder (endpoint file name to text),
    /// plus the sample pictures; extra routes can be added with `routes` before it starts.
    void Serve(const std::map<std::string, std::string>& files, const std::function<void(httplib::Server&)>& routes = {}) {
        for (const auto& [name, text] : files) answers.Write(name, text);
        CopySamplePictures();
        server = std::make_unique<PromoServer>(answers.path());
        server->server().set_logger([this](const httplib::Request& req, const httplib::Response&) {
            std::lock_guard<std::mutex> lock(m_seenLock);
            seen.push_back(req.path + "?" + req.body);
        });
        if (routes) routes(server->server());
        ASSERT_GT(server->Start(), 0);
    }
    void ServeSample() { Serve(SampleFiles()); }
    static std::map<std::string, std::string> SampleFiles() {
        std::map<std::string, std::string> files;
        for (const char* name : kAnswerFiles) files[name] = ReadSample(name);
        return files;
    }
    static std::string ReadSample(const std::string& name) {
        std::ifstream file(std::string(KR_TEST_DIR) + "/../tools/promoserver/sample/" + name);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void CopySamplePictures() {
        const std::string from = std::string(KR_TEST_DIR) + "/../tools/promoserver/sample/pictures";
        std::filesystem::create_directories(answers / "pictures");
        for (const auto& entry : std::filesystem::directory_iterator(from))
            std::filesystem::copy_file(entry.path(), answers / ("pictures/" + entry.path().filename().string()),
                                       std::filesystem::copy_options::overwrite_existing);
    }

    /// Points the four endpoint settings at paths of the server ("" paths stay empty).
    void PointAt(const std::string& path = "") {
        const char* const kPaths[4] = {"/free_screen", "/more_app", "/free_coin", "/rate"};
        for (int i = 0; i < 4; ++i) Settings::SetString(kEndpointKeys[i], server->Address() + (path.empty() ? kPaths[i] : path));
    }

    /// Creates the client object (with its video controller) and runs its start.
    QuorvelLib* StartClient() {
        GameObject* obj = GameObject::Create("QuorvelLib");
        video = obj->AddComponent<VideoAdsController>();
        video->coinAddVL = 25;
        client = obj->AddComponent<QuorvelLib>();
        client->APPID_ANDROID = "kit-android";
        client->VideoAds = video;
        engine.Frame();
        return client;
    }
    /// Runs frames, a millisecond of real time apart, until the condition holds (the server
    /// answers on its own thread); false after the real-time limit.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool RunUntilAnswered() {
        return RunUntil([this] { return client->requestsFinished == 3 && WebClient::inFlight() == 0; });
    }
    /// Sleeps in short steps so that a stopping server is not held up.
    void SlowDown(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!stopping && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::vector<std::string> Seen() {
        std::lock_guard<std::mutex> lock(m_seenLock);
        return seen;
    }

    ScopedTempDir dir;
    ScopedTempDir answers;
    ScopedEnv dataDir{"BUBBLE_DATA_DIR", dir.path()};
    ScopedEnv noServer{"KITRESCUE_PROMO_SERVER", std::nullopt};
    Engine engine;
    std::unique_ptr<PromoServer> server;
    QuorvelLib* client = nullptr;
    VideoAdsController* video = nullptr;
    std::vector<std::string> opened;
    std::vector<std::string> seen;
    std::atomic<bool> stopping{false};

private:
    std::mutex m_seenLock;
};
