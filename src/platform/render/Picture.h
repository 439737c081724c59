#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"

/// A picture made at run time from outside bytes (a PNG or JPEG from the web), kept as RGBA and
/// turned into a texture of the backend that first draws it.
class Picture {
public:
    Picture(int width, int height, std::vector<uint8_t> rgba);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    /// Largest side accepted from outside data: a bigger picture is refused before decoding
    /// when its header tells, after decoding otherwise.
    static constexpr int kMaxSide = 2048;
    /// Decodes PNG or JPEG bytes; null with the reason in `error` for anything else, a broken
    /// file or a side over kMaxSide.
    static std::shared_ptr<Picture> Decode(const std::string& bytes, std::string& error);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<uint8_t>& rgba() const { return m_rgba; }
    /// The texture on that backend, made on the first call (0 when the backend could not).
    TextureId Texture(RenderBackend& backend) const;

private:
    int m_width;
    int m_height;
    std::vector<uint8_t> m_rgba;
    mutable TextureId m_texture = 0;
    mutable RenderBackend* m_backend = nullptr;

    static bool PngHeaderTooLarge(const std::string& bytes);
};
