/*
 * Finds a font file and opens it at fixed pixel sizes, each on demand. The constructor settles the
 * path once; an empty path afterwards makes every lookup answer null. At fills one slot per size,
 * and the destructor closes whatever was opened.
 */
#include "platform/render/FontFace.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"

namespace {
// The rounded display face first, the plain one as the fall-back where it is not installed.
struct FontFile {
    const char* name;
    const char* systemFolder;
};
const FontFile kFiles[] = {{"Comfortaa-Bold.ttf", "/usr/share/fonts/truetype/comfortaa/"},
                           {"DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/"}};
const char* const kFileName = "Comfortaa-Bold.ttf or DejaVuSans-Bold.ttf";
}  // namespace

FontFace::FontFace(std::string path) : m_path(path.empty() ? DefaultPath() : std::move(path)),
                                       m_fonts(kSizeCount, nullptr) {
    if (m_path.empty()) Log::Error(std::string("font not found: ") + kFileName);
}

FontFace::~FontFace() {
    // TTF_Quit tears down the library the fonts belong to, so once it has run they must not be
    // closed.
    if (!TTF_WasInit()) return;
    for (TTF_Font* f : m_fonts)
        if (f) TTF_CloseFont(f);
}

std::string FontFace::DefaultPath() {
    std::error_code ec;
    // Both folders are tried for the first name before the second name is considered.
    for (const FontFile& file : kFiles) {
        const std::string shipped = std::string(KR_SOURCE_ASSET_DIR) + "/fonts/" + file.name;
        if (std::filesystem::exists(shipped, ec)) return shipped;
        const std::string system = std::string(file.systemFolder) + file.name;
        if (std::filesystem::exists(system, ec)) return system;
    }
    return {};
}

int FontFace::PickSize(float pixels) {
    // The 0.01 slack absorbs rounding: 18.005 still picks 18, while 18.5 goes up to 20.
    for (int i = 0; i < kSizeCount; ++i)
        if (static_cast<float>(kSizes[i]) >= pixels - 0.01f) return i;
    return kSizeCount - 1;
}

TTF_Font* FontFace::At(int sizeIndex) {
    if (m_path.empty()) return nullptr;
    sizeIndex = std::clamp(sizeIndex, 0, kSizeCount - 1);
    // A reference, so opening below fills the cache slot itself; a failed open leaves it null and
    // is tried again on the next call.
    TTF_Font*& font = m_fonts[static_cast<size_t>(sizeIndex)];
    if (font) return font;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (!m_reported) Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
        m_reported = true;
        return nullptr;
    }
    font = TTF_OpenFont(m_path.c_str(), kSizes[sizeIndex]);
    if (!font && !m_reported) {
        Log::Error("cannot open font " + m_path + ": " + TTF_GetError());
        m_reported = true;
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}
