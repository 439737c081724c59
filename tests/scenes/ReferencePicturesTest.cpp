#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/window/PictureDifference.h"
#include "support/GameProgram.h"

// A few scenes rendered headless and compared, shrunk, with committed pictures, so a change that
// breaks a layout (a plate moved, a popup off centre, a missing sprite) is caught. Shrinking by
// averaging blocks forgives the renderer's edge differences; the bounds still catch a panel or a
// label that moves by a few pixels. KR_UPDATE_REFERENCES=1 writes the pictures instead (see
// the README); look at them before committing.
namespace {

constexpr int kBlock = 6;  // screen pixels per pixel of a reference picture
const std::string kFolder = std::string(KR_TEST_DIR) + "/scenes/reference/";

struct Scene {
    const char* name;
    const char* args;
    bool colourBlind;  // the player's symbols setting, as the settings popup stores it
};
const Scene kScenes[] = {
    {"game-level3-540x960", "--size 540x960 --level 3 --frames 300", false},
    {"game-level3-symbols-1080x2340", "--size 1080x2340 --level 3 --frames 300", true},
    {"win-540x960", "--size 540x960 --scene GalleryPopupWin --frames 90", false},
    {"lose-768x1024", "--size 768x1024 --scene GalleryPopupLose --frames 90", false},
    // Every frame drawn: the row names settle at one size after their first drawing.
    {"store-540x960", "--size 540x960 --scene GalleryPopupStore --frames 90 --render-all", false},
};

void PrintTo(const Scene& scene, std::ostream* os) { *os << scene.name; }

std::vector<uint32_t> Shrink(const std::vector<uint32_t>& rgb, int width, int height, int& outW, int& outH) {
    outW = width / kBlock;
    outH = height / kBlock;
    std::vector<uint32_t> small(static_cast<size_t>(outW) * static_cast<size_t>(outH));
    for (int y = 0; y < outH; ++y)
        for (int x = 0; x < outW; ++x) {
            uint32_t sum[3] = {0, 0, 0};
            for (int dy = 0; dy < kBlock; ++dy)
                for (int dx = 0; dx < kBlock; ++dx) {
                    const uint32_t p = rgb[static_cast<size_t>((y * kBlock + dy) * width + x * kBlock + dx)];
                    for (int c = 0; c < 3; ++c) sum[c] += (p >> (16 - 8 * c)) & 0xFF;
                }
            uint32_t out = 0;
            for (int c = 0; c < 3; ++c) out |= (sum[c] / (kBlock * kBlock)) << (16 - 8 * c);
            small[static_cast<size_t>(y * outW + x)] = out;
        }
    return small;
}

bool SavePicture(const std::string& path, const std::vector<uint32_t>& rgb, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface) return false;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x) row[x] = rgb[static_cast<size_t>(y * width + x)];
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

class ReferencePicturesTest : public ::testing::TestWithParam<Scene> {};

TEST_P(ReferencePicturesTest, MatchesItsReferencePicture) {
    const Scene scene = GetParam();
    ScopedTempDir dir;
    if (scene.colourBlind) dir.Write("settings.json", R"({"ColourBlind": 1})");
    const std::string shot = dir.path() + "/shot.png";
    const ProgramRun run = Kitrescue(dir, std::string("--headless ") + scene.args + " --screenshot '" + shot + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<uint32_t> rgb;
    int width = 0, height = 0;
    ASSERT_TRUE(LoadPicture(shot, rgb, width, height)) << shot;
    int w = 0, h = 0;
    const std::vector<uint32_t> small = Shrink(rgb, width, height, w, h);
    const std::string reference = kFolder + scene.name + ".png";
    if (std::getenv("KR_UPDATE_REFERENCES")) {
        ASSERT_TRUE(SavePicture(reference, small, w, h)) << reference;
        GTEST_SKIP() << "wrote " << reference;
    }
    std::vector<uint32_t> expected;
    int ew = 0, eh = 0;
    ASSERT_TRUE(LoadPicture(reference, expected, ew, eh)) << "no reference picture " << reference;
    ASSERT_EQ(ew, w);
    ASSERT_EQ(eh, h);
    const PictureDifference d = PictureDifference::Of(small, expected, 0.99);
    // Between runs of one build the pictures are equal. Moving the HUD band of the level 3 scene
    // 10 px to the right gives a mean of 1.75 and a 99th percentile of 59; moving the thrower
    // and launcher 10 px up, 4.7 and 97.
    EXPECT_LE(d.mean, 1.0) << scene.name << ": " << d.Describe();
    EXPECT_LE(d.percentile, 24) << scene.name << ": " << d.Describe();
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReferencePicturesTest, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
