// Packs the rasterized art into atlas pages:
//   atlaspack <svg list file> <raster dir> <out dir> [--small]
// --small makes the atlas of small screens: the sprites rasterized above their authored size
// (twice it) are halved, the others (full-screen pictures, already at 1x) kept as they are.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "AtlasPacker.h"
#include "HalfSize.h"

namespace {

SDL_Surface* LoadRgba(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    const bool small = argc == 5 && std::string(argv[4]) == "--small";
    if (argc != 4 && !small) {
        std::cerr << "usage: atlaspack <svg list> <raster dir> <out dir> [--small]\n";
        return 2;
    }
    // Full-screen pictures (backgrounds, map segments, a third of the screen and more): a page
    // each, loaded by the game only when a scene shows one.
    constexpr float kSoloArea = 300 * 300;
    AtlasPacker packer(2048, kSoloArea);
    std::ifstream list(argv[1]);
    std::set<std::string> names;
    std::string svg, error;
    while (std::getline(list, svg)) {
        if (svg.empty()) continue;
        auto info = SvgInfo::Read(svg, error);
        if (!info) {
            std::cerr << "atlaspack: " << error << "\n";
            return 1;
        }
        if (!names.insert(info->name).second) {
            std::cerr << "atlaspack: duplicate sprite name " << info->name << " (" << svg << ")\n";
            return 1;
        }
        const std::string png = std::string(argv[2]) + "/" + info->name + ".png";
        SDL_Surface* image = LoadRgba(png);
        if (!image) {
            std::cerr << "atlaspack: cannot read " << png << ": " << IMG_GetError() << "\n";
            return 1;
        }
        if (small && image->w > info->width * 1.5f && !(image = HalfSize(image))) {
            std::cerr << "atlaspack: cannot halve " << png << ": " << SDL_GetError() << "\n";
            return 1;
        }
        packer.Add(std::move(*info), image);
    }
    std::filesystem::create_directories(argv[3]);
    if (!packer.Pack(error) || !packer.Write(argv[3], small ? 1.0f : 2.0f, error)) {
        std::cerr << "atlaspack: " << error << "\n";
        return 1;
    }
    const auto& pages = packer.layout().pages();
    std::cout << "atlaspack: " << names.size() << " sprites on " << pages.size() << " pages (";
    for (size_t p = 0; p < pages.size(); ++p) std::cout << (p ? ", " : "") << pages[p].w << "x" << pages[p].h;
    std::cout << "), " << packer.layout().Bytes() / (1024 * 1024) << " MiB as RGBA\n";
    return 0;
}
