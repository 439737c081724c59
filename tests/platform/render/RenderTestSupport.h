#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"

namespace rendertest {

/// A colour read back from the frame, 0..255 per channel.
struct Rgb {
    int r, g, b;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c);
/// True when every channel is within the tolerance.
bool Near(Rgb a, Rgb b, int tolerance = 6);

inline constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0},
    kWhite{255, 255, 255}, kBlack{0, 0, 0}, kMagenta{255, 0, 255};

/// Writes a small atlas made for these tests into a folder of this process and returns it:
/// "white" (8 x 8 authored px), "quadrants" (8 x 8: red top-left, green top-right, blue
/// bottom-left, yellow bottom-right), "panel" (16 x 16, a 4 px red border around green,
/// nine-slice border 4) and "bottom_pivot" (8 x 8 white, pivot at the bottom centre).
/// Texels are twice the authored size, as in the game's atlas.
std::string TestAtlasFolder();

/// An engine, a software renderer on a surface of the given size, the test atlas and a camera
/// at the origin with a black background.
class RenderFixture : public ::testing::Test {
protected:
    explicit RenderFixture(int width = 200, int height = 200);
    void TearDown() override;

    /// Renders a frame (and keeps it as a PNG when KR_TEST_PNG_DIR is set).
    void RenderFrame();
    /// The colour at screen pixel (x, y), counted from the bottom-left like the engine does.
    Rgb At(int x, int y) const;
    /// Number of pixels that differ from the background in the screen rectangle.
    int CountNot(Rgb background, int x0, int y0, int x1, int y1) const;

    Engine engine;
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<RenderSystem> render;
    Camera* camera = nullptr;
    std::vector<uint32_t> pixels;
    int width, height;
};

}  // namespace rendertest
