/*
 * Draws the same triangles with SoftTriangle and with SDL's software renderer and counts the bytes
 * that differ. Picture sets up an SDL surface with a noise texture over a noise background, so
 * both ways start from equal pixels. The first test draws single triangles for two target formats
 * and two clips. The second sends a mixed mesh through SdlRenderBackend and checks that blits and
 * own triangles land in the right order. SDL queues its drawing, so a flush is needed before the
 * surface is read or written directly.
 */
#include "platform/render/SoftTriangle.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/QuadPairing.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/TriangleClip.h"

// The triangles drawn here must come out exactly as SDL's software renderer draws them: every
// case is drawn both ways over the same busy picture and compared byte for byte.
namespace {

constexpr int kW = 160, kH = 120, kTex = 64;

// The same seed gives the same texels, which lets two pictures be compared at all. The unsigned
// product wraps around, and the top byte is taken because the low bits of such a generator repeat
// after few steps.
std::vector<uint8_t> Noise(unsigned seed, bool withClearAndOpaque) {
    std::vector<uint8_t> p(kTex * kTex * 4);
    unsigned s = seed;
    for (size_t i = 0; i < p.size(); ++i) {
        s = s * 1664525u + 1013904223u;
        p[i] = static_cast<uint8_t>(s >> 24);
        // Whole texels clear and opaque, as sprites have, besides every alpha between.
        if (withClearAndOpaque && i % 4 == 3 && (i / 4) % 5 == 0) p[i] = (i / 20) % 2 ? 255 : 0;
    }
    return p;
}

Vertex V(float x, float y, float u, float v, uint8_t r = 255, uint8_t g = 255, uint8_t b = 255, uint8_t a = 255) {
    return {x, y, r, g, b, a, u, v};
}

// A quad turned by `degrees` around (cx, cy), its texture the square [u0, u1] x [v0, v1].
std::vector<Vertex> Turned(float cx, float cy, float half, float degrees, float u0, float u1, Vertex tint) {
    // Of the tint only the colour and alpha are used; its position and texture place are ignored.
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    const float corners[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    const float uv[4][2] = {{u0, u0}, {u1, u0}, {u1, u1}, {u0, u1}};
    std::vector<Vertex> out;
    // Corners are rounded to whole pixels. With centre (70, 60), half 30 and 15 degrees, the first
    // corner falls at (48.8, 23.3) and becomes (49, 23).
    for (int i = 0; i < 4; ++i)
        out.push_back(V(std::round(cx + corners[i][0] * c - corners[i][1] * s),
                        std::round(cy + corners[i][0] * s + corners[i][1] * c), uv[i][0], uv[i][1], tint.r, tint.g,
                        tint.b, tint.a));
    return out;
}

// Three indices make one triangle, and each points into this mesh's own vertices.
struct Mesh {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

std::vector<Mesh> Cases() {
    const Vertex white = V(0, 0, 0, 0), tinted = V(0, 0, 0, 0, 200, 120, 50), faded = V(0, 0, 0, 0, 255, 255, 255, 128);
    const Vertex both = V(0, 0, 0, 0, 90, 255, 180, 77);
    const std::vector<int> quad{0, 1, 2, 0, 2, 3};
    // Each case aims at one difficulty. "flat" has its corners on one line and so no area, "one
    // texel" has the same texture place at each corner, and "past the edges" reaches outside the
    // 160 x 120 picture. In "shared sides" neighbours meet along 0-2 and 1-2, where a pixel drawn
    // twice or left out would show through the translucent texels.
    return {
        {"turned", Turned(70, 60, 30, 15, 0, 1, white), quad},
        {"tinted", Turned(80, 50, 25, 33, 0.25f, 0.75f, tinted), quad},
        {"faded", Turned(60, 70, 35, 62, 0, 0.5f, faded), quad},
        {"tinted and faded", Turned(90, 60, 20, 200, 0.1f, 0.9f, both), quad},
        {"corner colours", {V(10, 10, 0, 0, 255, 0, 0, 255), V(140, 30, 1, 0, 0, 255, 0, 128), V(40, 110, 0, 1, 0, 0, 255, 30)}, {0, 1, 2}},
        {"alpha only at corners", {V(12, 100, 0, 1, 255, 255, 255, 0), V(150, 90, 1, 1), V(70, 5, 0.5f, 0)}, {0, 1, 2}},
        {"anticlockwise", {V(20, 20, 0, 0), V(30, 100, 0, 1), V(130, 60, 1, 0.5f)}, {0, 1, 2}},
        {"sliver", {V(5, 5, 0, 0), V(155, 9, 1, 0.1f), V(6, 8, 0.02f, 0.05f)}, {0, 1, 2}},
        {"past the edges", {V(-20, 30, 0, 0), V(100, -15, 1, 0), V(175, 140, 1, 1)}, {0, 1, 2}},
        {"one texel", {V(20, 20, 0.5f, 0.5f), V(90, 40, 0.5f, 0.5f), V(50, 90, 0.5f, 0.5f)}, {0, 1, 2}},
        {"flat", {V(20, 20, 0, 0), V(60, 60, 1, 1), V(100, 100, 0, 1)}, {0, 1, 2}},
        {"fractional corners", {V(10.7f, 12.2f, 0, 0), V(120.5f, 20.9f, 1, 0), V(60.49f, 100.51f, 0, 1)}, {0, 1, 2}},
        {"shared sides", {V(10, 10, 0, 0), V(80, 20, 1, 0), V(70, 90, 1, 1), V(5, 80, 0, 1), V(150, 60, 0.5f, 0.2f)},
         {0, 1, 2, 0, 2, 3, 1, 4, 2}},
    };
}

struct Picture {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Texture* background = nullptr;

    // The background is drawn over the clear colour here, so two pictures of one format are equal
    // before a test draws into them.
    explicit Picture(Uint32 format) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        texture = Texture(Noise(7, true));
        background = Texture(Noise(99, false));
        SDL_SetRenderDrawColor(renderer, 30, 60, 90, 255);
        SDL_RenderClear(renderer);
        const Vertex bg[] = {V(0, 0, 0, 0), V(kW, 0, 1, 0), V(kW, kH, 1, 1), V(0, kH, 0, 1)};
        const int quad[] = {0, 1, 2, 0, 2, 3};
        Geometry(background, bg, 4, quad, 6);
    }
    ~Picture() {
        // Textures go first, as destroying the renderer would destroy them too, and the surface
        // goes last because the renderer draws into it.
        SDL_DestroyTexture(texture);
        SDL_DestroyTexture(background);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // A copy would destroy the same SDL objects a second time.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    SDL_Texture* Texture(const std::vector<uint8_t>& rgba) {
        // Streaming access is what allows the test to lock the texture and reach its texels.
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, kTex, kTex);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);  // as the game's pages, for the blits
        SDL_UpdateTexture(t, nullptr, rgba.data(), kTex * 4);
        return t;
    }
    void Geometry(SDL_Texture* t, const Vertex* v, int n, const int* idx, int count) {
        // Position, colour and texture place lie together in each Vertex, so all three arrays step
        // by its full size.
        const int stride = static_cast<int>(sizeof(Vertex));
        ASSERT_EQ(SDL_RenderGeometryRaw(renderer, t, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->r), stride,
                                        &v->u, stride, n, idx, count, static_cast<int>(sizeof(int))),
                  0)
            << SDL_GetError();
    }
    std::vector<uint8_t> Bytes() {
        // Without the flush, the last draws could still be waiting in SDL's queue and be absent
        // from the copy.
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const uint8_t*>(surface->pixels);
        return std::vector<uint8_t>(p, p + static_cast<size_t>(surface->pitch) * kH);
    }
};

size_t DifferentBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // Pictures of different size start from the sum of both sizes, so they can't pass as equal
    // even if their common bytes agree.
    size_t n = a.size() == b.size() ? 0 : a.size() + b.size();
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += a[i] != b[i];
    return n;
}

// The parameter is the pixel format of the target surface.
class SoftTriangleTest : public ::testing::TestWithParam<Uint32> {};

TEST_P(SoftTriangleTest, DrawsEachTriangleAsSdlDoes) {
    // Once with the whole picture and once with a box inside it, whose edges cut through the
    // shapes.
    for (const PixelBox& clip : {PixelBox{0, 0, kW, kH}, PixelBox{23, 17, 131, 88}}) {
        for (const Mesh& m : Cases()) {
            Picture sdl(GetParam()), own(GetParam());
            const SDL_Rect r{clip.x0, clip.y0, clip.width(), clip.height()};
            SDL_RenderSetClipRect(sdl.renderer, &r);
            // Three indices per call, so SDL gets single triangles and not a pair that it could
            // draw as a blit.
            for (size_t t = 0; t < m.indices.size(); t += 3)
                sdl.Geometry(sdl.texture, m.vertices.data(), static_cast<int>(m.vertices.size()), &m.indices[t], 3);
            void* pixels = nullptr;
            int pitch = 0;
            ASSERT_EQ(SDL_LockTexture(own.texture, nullptr, &pixels, &pitch), 0);
            const SoftImage texture{static_cast<uint8_t*>(pixels), pitch, kTex, kTex, false};
            // The background may still be queued. It has to reach the surface before SoftTriangle
            // writes there, or a later flush would paint it over the triangles.
            SDL_RenderFlush(own.renderer);
            // For the target the last value tells whether the format has alpha bits: false for
            // RGB888, true for ARGB8888.
            const SoftImage target{static_cast<uint8_t*>(own.surface->pixels), own.surface->pitch, kW, kH,
                                   own.surface->format->Amask != 0};
            for (size_t t = 0; t < m.indices.size(); t += 3) {
                const Vertex* v = m.vertices.data();
                // Has to return true for each mesh, also for the flat one that covers no area.
                EXPECT_TRUE(SoftTriangle::Draw(texture, target, clip, v[m.indices[t]], v[m.indices[t + 1]],
                                               v[m.indices[t + 2]]))
                    << m.name;
            }
            SDL_UnlockTexture(own.texture);
            EXPECT_EQ(DifferentBytes(own.Bytes(), sdl.Bytes()), 0u) << m.name << " in " << clip.x0 << "," << clip.y0;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, SoftTriangleTest,
                         ::testing::Values(SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888));

// What the backend leaves to SDL and what it draws itself land in the order they were asked
// for: upright boxes (SDL's blits) over and under turned quads of one mesh, through a clip that
// cuts some of them.
TEST(SoftTriangleBackendTest, AMeshOfBlitsAndTurnedQuadsComesOutAsSdlDrawsIt) {
    std::vector<Vertex> v;
    std::vector<int> idx;
    auto add = [&](const std::vector<Vertex>& quad) {
        // Indices are shifted by the vertices already there: the second quad starts at 4 and gets
        // 4, 5, 6, 4, 6, 7.
        const int base = static_cast<int>(v.size());
        v.insert(v.end(), quad.begin(), quad.end());
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    };
    add({V(10, 10, 0, 0), V(90, 10, 1, 0), V(90, 70, 1, 1), V(10, 70, 0, 1)});
    add(Turned(60, 50, 30, 20, 0, 1, V(0, 0, 0, 0, 255, 200, 200, 200)));
    add({V(40, 40, 0, 0, 255, 255, 255, 150), V(150, 40, 0.5f, 0, 255, 255, 255, 150),
         V(150, 100, 0.5f, 0.5f, 255, 255, 255, 150), V(40, 100, 0, 0.5f, 255, 255, 255, 150)});
    add(Turned(110, 70, 45, 40, 0.2f, 0.8f, V(0, 0, 0, 0)));
    std::vector<uint8_t> blitted;
    // One mark per triangle: 1 for both halves of the upright quads, 0 for those of the turned
    // ones. Checked first, so that the mesh is known to mix the two kinds.
    QuadPairing::Mark(v.data(), idx.data(), static_cast<int>(idx.size()), blitted);
    EXPECT_EQ(blitted, (std::vector<uint8_t>{1, 1, 0, 0, 1, 1, 0, 0}));

    for (const PixelBox& clip : {PixelBox{0, 0, kW, kH}, PixelBox{30, 25, 120, 95}}) {
        auto backend = SdlRenderBackend::CreateSoftware(kW, kH);
        ASSERT_TRUE(backend);
        // The seeds, the clear colour and the background quad are those of Picture, so both sides
        // start out alike.
        const auto noise = Noise(7, true), bgNoise = Noise(99, false);
        const TextureId bg = backend->CreateTexture(kTex, kTex, bgNoise.data(), kTex * 4, TextureFilter::Linear);
        const TextureId tex = backend->CreateTexture(kTex, kTex, noise.data(), kTex * 4, TextureFilter::Linear);
        backend->Clear(Color{30 / 255.0f, 60 / 255.0f, 90 / 255.0f, 1});
        const Vertex full[] = {V(0, 0, 0, 0), V(kW, 0, 1, 0), V(kW, kH, 1, 1), V(0, kH, 0, 1)};
        const int quad[] = {0, 1, 2, 0, 2, 3};
        backend->DrawTriangles(bg, full, 4, quad, 6);
        // Set only after the background, which has to fill the whole picture.
        backend->SetClip(&clip);
        backend->DrawTriangles(tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
        std::vector<uint32_t> ours;
        int w = 0, h = 0;
        ASSERT_TRUE(backend->ReadPixels(ours, w, h));

        // RGB888 keeps four bytes per pixel, so its bytes can be compared directly with the 32-bit
        // pixels read from the backend.
        Picture sdl(SDL_PIXELFORMAT_RGB888);
        const SDL_Rect r{clip.x0, clip.y0, clip.width(), clip.height()};
        SDL_RenderSetClipRect(sdl.renderer, &r);
        std::vector<Vertex> cutV;
        std::vector<int> cutI;
        // SDL gets the mesh already cut to the clip, so the expected picture depends on
        // TriangleClip as well. Even the full clip cuts here: the last quad reaches about 63
        // pixels from (110, 70), past the right and lower edges.
        TriangleClip::ToBox(v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()), clip, cutV, cutI);
        sdl.Geometry(sdl.texture, cutV.data(), static_cast<int>(cutV.size()), cutI.data(), static_cast<int>(cutI.size()));
        const std::vector<uint8_t> theirs = sdl.Bytes();
        const auto* mine = reinterpret_cast<const uint8_t*>(ours.data());
        EXPECT_EQ(DifferentBytes(std::vector<uint8_t>(mine, mine + ours.size() * 4), theirs), 0u) << clip.x0;
    }
}

}  // namespace
