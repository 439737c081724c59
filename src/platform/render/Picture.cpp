/*
 * Turns outside PNG or JPEG bytes into a packed RGBA array and, on demand, into a texture. Decode
 * checks the file kind, then a PNG's header size, and only then lets SDL_image decode and convert
 * it. Texture uploads the array and remembers the backend beside the id, because an id means
 * something only to the backend that made it; the destructor relies on that pair.
 */
#include "platform/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/RenderSystem.h"

Picture::Picture(int width, int height, std::vector<uint8_t> rgba)
    : m_width(width), m_height(height), m_rgba(std::move(rgba)) {}

Picture::~Picture() {
    // Only the backend that made the texture may free it, and only while it still exists.
    RenderSystem* render = RenderSystem::Current();
    if (m_texture && render && &render->backend() == m_backend) m_backend->DestroyTexture(m_texture);
}

bool Picture::PngHeaderTooLarge(const std::string& bytes) {
    // A PNG starts with an 8-byte signature and the 8-byte head of its IHDR chunk, so the width
    // lies at byte 16 and the height at 20. Shorter input is left to the decoder to refuse.
    if (bytes.size() < 24) return false;
    auto word = [&bytes](size_t at) {
        uint32_t v = 0;
        // Big-endian: 00 00 08 00 gives 2048. The cast stops a negative char from setting the
        // higher bits.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
        return v;
    };
    return word(16) > kMaxSide || word(20) > kMaxSide;
}

std::shared_ptr<Picture> Picture::Decode(const std::string& bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = "no bytes";
        return nullptr;
    }
    const bool png = IMG_isPNG(rw) != 0, jpg = IMG_isJPG(rw) != 0;
    if (!png && !jpg) {
        SDL_RWclose(rw);
        error = "not a PNG or JPEG picture";
        return nullptr;
    }
    if (png && PngHeaderTooLarge(bytes)) {
        SDL_RWclose(rw);
        error = "picture larger than " + std::to_string(kMaxSide) + " pixels a side";
        return nullptr;
    }
    // The 1 makes SDL_image close rw even on failure, so no path below closes it.
    SDL_Surface* raw = IMG_LoadTyped_RW(rw, 1, png ? "PNG" : "JPG");
    if (!raw) {
        error = std::string("broken picture: ") + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);  // R, G, B, A in memory
    SDL_FreeSurface(raw);
    if (!surface) {
        error = "picture could not be converted";
        return nullptr;
    }
    std::shared_ptr<Picture> picture;
    if (surface->w > kMaxSide || surface->h > kMaxSide || surface->w <= 0 || surface->h <= 0) {
        error = "picture larger than " + std::to_string(kMaxSide) + " pixels a side";
    } else {
        std::vector<uint8_t> rgba(static_cast<size_t>(surface->w) * surface->h * 4);
        const auto* src = static_cast<const uint8_t*>(surface->pixels);
        // Copied row by row because the surface's pitch may exceed width * 4; the array has no
        // padding, as Texture's pitch expects.
        for (int y = 0; y < surface->h; ++y)
            std::copy_n(src + static_cast<size_t>(y) * surface->pitch, surface->w * 4, rgba.data() + static_cast<size_t>(y) * surface->w * 4);
        picture = std::make_shared<Picture>(surface->w, surface->h, std::move(rgba));
    }
    SDL_FreeSurface(surface);
    return picture;
}

TextureId Picture::Texture(RenderBackend& backend) const {
    // An id of 0 does not count as made, so a failed creation is tried again on the next call.
    if (m_texture && m_backend == &backend) return m_texture;
    m_backend = &backend;
    m_texture = backend.CreateTexture(m_width, m_height, m_rgba.data(), m_width * 4, TextureFilter::Linear);
    return m_texture;
}
