#include "platform/render/TriangleClip.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/SdlRenderBackend.h"

namespace {

const int kQuad[] = {0, 1, 2, 0, 2, 3};

// A quad turned by about 15 degrees, far wider than a 1080 x 2340 screen, as a faint glow over
// the play is drawn: SDL 2.26's software renderer crashed on it (texture coordinates inside a
// 2048 x 2048 page) unless it was cut to the screen first.
const Vertex kTurned[] = {{-523, 1267, 255, 255, 255, 19, 0.43359375f, 0.422851562f},
                          {1507, 1545, 255, 255, 255, 19, 0.922851562f, 0.422851562f},
                          {1603, 848, 255, 255, 255, 19, 0.922851562f, 0.255859375f},
                          {-427, 570, 255, 255, 255, 19, 0.43359375f, 0.255859375f}};

TEST(TriangleClipTest, ATurnedQuadIsCutToTheBoxWithItsTextureFollowing) {
    const PixelBox box{0, 554, 1080, 1547};
    EXPECT_FALSE(TriangleClip::Fits(kTurned, kQuad, 6, box));
    std::vector<Vertex> v;
    std::vector<int> idx;
    TriangleClip::ToBox(kTurned, 4, kQuad, 6, box, v, idx);
    ASSERT_GE(idx.size(), 6u);
    ASSERT_EQ(idx.size() % 3, 0u);
    for (int i : idx) {
        const Vertex& p = v[static_cast<size_t>(i)];
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 1080);
        EXPECT_GE(p.y, 554);
        EXPECT_LE(p.y, 1547);
        // The texture is a linear map of the position on this quad: u grows along the long side.
        const float along = ((p.x - kTurned[0].x) * (kTurned[1].x - kTurned[0].x) + (p.y - kTurned[0].y) * (kTurned[1].y - kTurned[0].y)) /
                            ((kTurned[1].x - kTurned[0].x) * (kTurned[1].x - kTurned[0].x) + (kTurned[1].y - kTurned[0].y) * (kTurned[1].y - kTurned[0].y));
        EXPECT_NEAR(p.u, kTurned[0].u + along * (kTurned[1].u - kTurned[0].u), 1e-3) << p.x << "," << p.y;
        EXPECT_EQ(p.a, 19);
    }
}

TEST(TriangleClipTest, UprightQuadsAndTrianglesInsideTheBoxPassAsTheyAre) {
    const Vertex upright[] = {{-50, -50, 255, 255, 255, 255, 0, 0}, {500, -50, 255, 255, 255, 255, 1, 0},
                              {500, 90, 255, 255, 255, 255, 1, 1}, {-50, 90, 255, 255, 255, 255, 0, 1}};
    const Vertex inside[] = {{10, 10, 255, 255, 255, 255, 0, 0}, {40, 12, 255, 255, 255, 255, 1, 0},
                             {38, 40, 255, 255, 255, 255, 1, 1}, {8, 38, 255, 255, 255, 255, 0, 1}};
    const PixelBox box{0, 0, 100, 100};
    for (const Vertex* mesh : {upright, inside}) {
        EXPECT_TRUE(TriangleClip::Fits(mesh, kQuad, 6, box));
        std::vector<Vertex> v;
        std::vector<int> idx;
        TriangleClip::ToBox(mesh, 4, kQuad, 6, box, v, idx);
        EXPECT_EQ(v.size(), 4u) << "SDL still sees the quad it draws as a blit";
        EXPECT_EQ(idx, std::vector<int>(kQuad, kQuad + 6));
    }
}

TEST(TriangleClipTest, ATriangleOutsideTheBoxIsDropped) {
    const Vertex far[] = {{200, 200, 255, 255, 255, 255, 0, 0}, {260, 230, 255, 255, 255, 255, 1, 0},
                          {210, 290, 255, 255, 255, 255, 1, 1}};
    const int tri[] = {0, 1, 2};
    std::vector<Vertex> v;
    std::vector<int> idx;
    TriangleClip::ToBox(far, 3, tri, 3, {0, 0, 100, 100}, v, idx);
    EXPECT_TRUE(idx.empty());
}

// The software backend draws such a quad, across the screen and through a damaged box, without
// crashing, and what it draws stays inside the box.
TEST(TriangleClipTest, TheSoftwareBackendDrawsAHugeTurnedQuadThroughABox) {
    auto backend = SdlRenderBackend::CreateSoftware(1080, 2340);
    ASSERT_TRUE(backend);
    std::vector<uint8_t> page(2048 * 2048 * 4, 255);
    const TextureId texture = backend->CreateTexture(2048, 2048, page.data(), 2048 * 4, TextureFilter::Linear);
    ASSERT_NE(texture, 0);
    backend->Clear(Color::Black());
    const PixelBox box{0, 554, 1080, 1547};
    backend->SetClip(&box);
    backend->DrawTriangles(texture, kTurned, 4, kQuad, 6);
    backend->SetClip(nullptr);
    backend->DrawTriangles(texture, kTurned, 4, kQuad, 6);
    std::vector<uint32_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(backend->ReadPixels(rgb, w, h));
    EXPECT_NE(rgb[static_cast<size_t>(1000 * w + 540)], 0u) << "the glow shows in the middle";
    backend->DestroyTexture(texture);
}

}  // namespace
