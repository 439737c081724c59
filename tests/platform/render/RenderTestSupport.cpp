/*
 * Draws the test atlas and runs the fixture that renders scenes in software and reads them back.
 * The atlas is written once per process; each fixture loads it into a new renderer and adds a
 * black camera. RenderFrame then copies the picture into the pixel buffer that At and CountNot
 * read, so a frame has to be rendered before either is called. TearDown takes things apart in the
 * reverse order of their use.
 */
#include "RenderTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

namespace rendertest {
namespace {

struct Painter {
    SDL_Surface* page;
    void Fill(int x, int y, int w, int h, Rgb c) {
        const SDL_Rect r{x, y, w, h};
        SDL_FillRect(page, &r, SDL_MapRGBA(page->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                                           static_cast<Uint8>(c.b), 255));
    }
};

void WriteAtlas(const std::string& folder) {
    std::filesystem::create_directories(folder);
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    // Starts fully clear, so texels that no sprite covers have alpha 0.
    SDL_FillRect(page, nullptr, 0);
    Painter p{page};
    p.Fill(0, 0, 16, 16, kWhite);
    p.Fill(16, 0, 8, 8, kRed);
    p.Fill(24, 0, 8, 8, kGreen);
    p.Fill(16, 8, 8, 8, kBlue);
    p.Fill(24, 8, 8, 8, kYellow);
    // The order matters: green goes over the middle of the red square and leaves a red rim of 8
    // texels, which at scale 2 is the panel's border of 4.
    p.Fill(32, 0, 32, 32, kRed);
    p.Fill(40, 8, 16, 16, kGreen);
    p.Fill(0, 32, 16, 16, kWhite);
    IMG_SavePNG(page, (folder + "/atlas_0.png").c_str());
    SDL_FreeSurface(page);
    std::ofstream(folder + "/atlas.json") << R"({"pages": ["atlas_0.png"], "scale": 2, "sprites": {
        "white": {"page": 0, "x": 0, "y": 0, "w": 16, "h": 16, "size": [8, 8], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]},
        "quadrants": {"page": 0, "x": 16, "y": 0, "w": 16, "h": 16, "size": [8, 8], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]},
        "panel": {"page": 0, "x": 32, "y": 0, "w": 32, "h": 32, "size": [16, 16], "pivot": [0.5, 0.5], "border": [4, 4, 4, 4]},
        "bottom_pivot": {"page": 0, "x": 0, "y": 32, "w": 16, "h": 16, "size": [8, 8], "pivot": [0.5, 0], "border": [0, 0, 0, 0]}
    }})";
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string TestAtlasFolder() {
    // The static is set on the first call only, so the files are written once. The process id in
    // the name keeps test processes that run side by side out of each other's folder.
    static const std::string folder = [] {
        const auto dir = std::filesystem::temp_directory_path() / ("kr_render_atlas_" + std::to_string(getpid()));
        WriteAtlas(dir.string());
        return dir.string();
    }();
    return folder;
}

RenderFixture::RenderFixture(int w, int h) : width(w), height(h) {
    Log::SetEcho(false);
    Log::Clear();
    backend = SdlRenderBackend::CreateSoftware(w, h);
    // The renderer is built on the backend, so the backend has to exist first.
    render = std::make_unique<RenderSystem>(*backend);
    render->LoadAtlas(TestAtlasFolder());
    GameObject* cam = GameObject::Create("Main Camera");
    camera = cam->AddComponent<Camera>();
    camera->backgroundColor = Color::Black();
}

void RenderFixture::TearDown() {
    engine.world().Clear();
    // Released before the backend it draws with.
    render.reset();
    backend.reset();
}

void RenderFixture::RenderFrame() {
    render->Render();
    int w = 0, h = 0;
    // Read even when Render had nothing to draw, so the buffer holds the current picture either
    // way.
    ASSERT_TRUE(backend->ReadPixels(pixels, w, h));
    if (const char* dir = std::getenv("KR_TEST_PNG_DIR")) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        render->SaveScreenshot(std::string(dir) + "/" + info->test_suite_name() + "." + info->name() + ".png");
    }
}

Rgb RenderFixture::At(int x, int y) const {
    // Rows are stored from the top while y counts from the bottom: at height 200, y = 0 reads row
    // 199.
    const uint32_t v = pixels.at(static_cast<size_t>((height - 1 - y) * width + x));
    return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff)};
}

int RenderFixture::CountNot(Rgb background, int x0, int y0, int x1, int y1) const {
    int n = 0;
    // The right and upper limits are left out, so 0..10 covers 10 pixels. The tolerance of 24
    // keeps small shade differences from counting.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!Near(At(x, y), background, 24)) ++n;
    return n;
}

}  // namespace rendertest
