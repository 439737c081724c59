// Packs the rasterized art into atlas pages:
//   atlaspack <svg list file> <raster dir> <out dir> [--small] [--groups <file>]
// --small makes the atlas of small screens: the sprites rasterized above their authored size
// (twice it) are halved, the others (full-screen pictures, already at 1x) kept as they are.
// --groups puts the sprites of each group of art folders on pages of their own (SpriteGroups),
// so that a scene keeps only the pages it draws from; every sprite must then be in a group.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>

#include "AtlasPacker.h"
#include "HalfSize.h"
#include "SpriteGroups.h"

namespace {

SDL_Surface* LoadRgba(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

struct Arguments {
    std::string list, raster, out, groups;
    bool small = false;
};

std::optional<Arguments> ParseArguments(int argc, char** argv) {
    if (argc < 4) return std::nullopt;
    Arguments a{argv[1], argv[2], argv[3], {}, false};
    for (int i = 4; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--small") a.small = true;
        else if (flag == "--groups" && i + 1 < argc) a.groups = argv[++i];
        else return std::nullopt;
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> args = ParseArguments(argc, argv);
    if (!args) {
        std::cerr << "usage: atlaspack <svg list> <raster dir> <out dir> [--small] [--groups <file>]\n";
        return 2;
    }
    const bool small = args->small;
    std::string error;
    std::optional<SpriteGroups> groups;
    if (!args->groups.empty() && !(groups = SpriteGroups::Read(args->groups, error))) {
        std::cerr << "atlaspack: " << error << "\n";
        return 1;
    }
    // Full-screen pictures (backgrounds, map segments, a third of the screen and more): a page
    // each, loaded by the game only when a scene shows one.
    constexpr float kSoloArea = 300 * 300;
    AtlasPacker packer(2048, kSoloArea);
    std::ifstream list(args->list);
    std::set<std::string> names;
    std::string svg;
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
        std::optional<std::string> group;
        if (groups && !(group = groups->Of(svg))) {
            std::cerr << "atlaspack: " << svg << " is in no page group of " << args->groups << "\n";
            return 1;
        }
        const std::string png = args->raster + "/" + info->name + ".png";
        SDL_Surface* image = LoadRgba(png);
        if (!image) {
            std::cerr << "atlaspack: cannot read " << png << ": " << IMG_GetError() << "\n";
            return 1;
        }
        if (small && image->w > info->width * 1.5f && !(image = HalfSize(image))) {
            std::cerr << "atlaspack: cannot halve " << png << ": " << SDL_GetError() << "\n";
            return 1;
        }
        packer.Add(std::move(*info), image, group.value_or(""));
    }
    std::filesystem::create_directories(args->out);
    if (!packer.Pack(error) || !packer.Write(args->out, small ? 1.0f : 2.0f, error)) {
        std::cerr << "atlaspack: " << error << "\n";
        return 1;
    }
    const auto& pages = packer.layout().pages();
    std::cout << "atlaspack: " << names.size() << " sprites on " << pages.size() << " pages (";
    for (size_t p = 0; p < pages.size(); ++p) std::cout << (p ? ", " : "") << pages[p].w << "x" << pages[p].h;
    std::cout << "), " << packer.layout().Bytes() / (1024 * 1024) << " MiB as RGBA\n";
    return 0;
}
