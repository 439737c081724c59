// Renders every sprite of the atlas into one labelled PNG, so the whole art set can be judged at a
// glance: contactsheet <atlas dir> <out.png> [font.ttf]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// A cell is 168 pixels square: the bottom 18 hold the name and the 150 above them the picture.
// Twelve columns make the sheet 2016 pixels wide.
constexpr int kCell = 168;
constexpr int kLabel = 18;
constexpr int kColumns = 12;

struct Entry {
    std::string name;
    int page, x, y, w, h;
};

// Sorting by name fixes the cell order; the comparison is by bytes, so capitals come before small
// letters. A field of the wrong JSON type throws.
std::vector<Entry> ReadEntries(const nlohmann::json& doc) {
    std::vector<Entry> out;
    for (auto it = doc["sprites"].begin(); it != doc["sprites"].end(); ++it) {
        const auto& s = it.value();
        out.push_back({it.key(), s["page"], s["x"], s["y"], s["w"], s["h"]});
    }
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return out;
}

// Two light greys show through transparent pixels. Rows start at 0, 12 and so on up to 144, so the
// last one reaches 156 and covers the top 6 pixels of the label strip; the label must be drawn
// afterwards.
void DrawChecker(SDL_Surface* sheet, int x0, int y0) {
    for (int y = 0; y < kCell - kLabel; y += 12)
        for (int x = 0; x < kCell; x += 12) {
            SDL_Rect r{x0 + x, y0 + y, 12, 12};
            const bool dark = ((x + y) / 12) % 2 == 0;
            SDL_FillRect(sheet, &r, dark ? SDL_MapRGB(sheet->format, 200, 200, 205) : SDL_MapRGB(sheet->format, 235, 235, 240));
        }
}

void DrawSprite(SDL_Surface* sheet, SDL_Surface* page, const Entry& e, int x0, int y0) {
    const int box = kCell - kLabel - 8;
    // Shrinks to fit the 142 pixel box but never enlarges. A 284x71 sprite gets scale 0.5, becomes
    // 142x35 and lands 13 pixels from the left and 57 from the top of its cell.
    const float scale = std::min(1.0f, std::min(static_cast<float>(box) / e.w, static_cast<float>(box) / e.h));
    // A very thin sprite would round to zero pixels and vanish, so each side keeps at least one.
    const int w = std::max(1, static_cast<int>(e.w * scale)), h = std::max(1, static_cast<int>(e.h * scale));
    SDL_Rect src{e.x, e.y, e.w, e.h};
    SDL_Rect dst{x0 + (kCell - w) / 2, y0 + 4 + (box - h) / 2, w, h};
    SDL_BlitScaled(page, &src, sheet, &dst);
}

void DrawLabel(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x0, int y0) {
    if (!font) return;
    SDL_Surface* label = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{30, 30, 40, 255});
    if (!label) return;
    // A name wider than the cell starts at its left edge and is cut on the right, so it cannot run
    // into the next cell: of 200 pixels, the first 168 are copied.
    SDL_Rect dst{x0 + std::max(0, (kCell - label->w) / 2), y0 + kCell - kLabel, std::min(label->w, kCell), label->h};
    SDL_Rect src{0, 0, dst.w, label->h};
    SDL_BlitSurface(label, &src, sheet, &dst);
    SDL_FreeSurface(label);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: contactsheet <atlas dir> <out.png> [font.ttf]\n";
        return 2;
    }
    const std::string dir = argv[1];
    std::ifstream in(dir + "/atlas.json");
    if (!in) {
        std::cerr << "contactsheet: no atlas.json in " << dir << "\n";
        return 1;
    }
    const nlohmann::json doc = nlohmann::json::parse(in);
    std::vector<SDL_Surface*> pages;
    // A page that fails to load stays in the list as null, so later pages keep the indexes that
    // the sprites refer to.
    for (const auto& p : doc["pages"]) pages.push_back(IMG_Load((dir + "/" + p.get<std::string>()).c_str()));
    TTF_Init();
    TTF_Font* font = TTF_OpenFont(argc > 3 ? argv[3] : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 11);
    const auto entries = ReadEntries(doc);
    // Rounds up: 25 sprites give (25 + 11) / 12 = 3 rows.
    const int rows = static_cast<int>((entries.size() + kColumns - 1) / kColumns);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kColumns * kCell, std::max(1, rows) * kCell, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 250, 250, 252));
    for (size_t i = 0; i < entries.size(); ++i) {
        const int x0 = static_cast<int>(i % kColumns) * kCell, y0 = static_cast<int>(i / kColumns) * kCell;
        DrawChecker(sheet, x0, y0);
        SDL_Surface* page = pages[static_cast<size_t>(entries[i].page)];
        if (page) DrawSprite(sheet, page, entries[i], x0, y0);
        DrawLabel(sheet, font, entries[i].name, x0, y0);
    }
    const int rc = IMG_SavePNG(sheet, argv[2]) == 0 ? 0 : 1;
    std::cout << entries.size() << " sprites -> " << argv[2] << "\n";
    return rc;
}
