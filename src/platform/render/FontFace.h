#pragma once
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

/// The game's one typeface (Comfortaa Bold, a rounded display face; DejaVu Sans Bold where it is
/// missing) opened through SDL2_ttf at a fixed ladder of pixel
/// sizes, each opened on first use. Text is rasterized at the ladder size just above what the
/// screen needs and scaled from there, so animated sizes never fill the caches.
class FontFace {
public:
    static constexpr int kSizes[] = {8,  10, 12, 14, 16, 18, 20,  24,  28,  32,  36,  40,
                                     48, 56, 64, 72, 80, 96, 112, 128, 160, 192, 224, 256};
    static constexpr int kSizeCount = static_cast<int>(sizeof(kSizes) / sizeof(kSizes[0]));

    /// Opens the font file of that path, or the default one (see DefaultPath) when empty.
    explicit FontFace(std::string path = {});
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// assets/fonts/Comfortaa-Bold.ttf or the system's copy from fonts-comfortaa; else the same
    /// two places for DejaVuSans-Bold.ttf (fonts-dejavu-core); empty when none exists.
    static std::string DefaultPath();
    /// The ladder index for a wanted pixel size: the first size at least that large (the largest
    /// one beyond the ladder).
    static int PickSize(float pixels);

    /// True when the font file could be found.
    bool available() const { return !m_path.empty(); }
    /// The font at the ladder size; null when unavailable (logged once).
    TTF_Font* At(int sizeIndex);

private:
    std::string m_path;
    std::vector<TTF_Font*> m_fonts;
    bool m_reported = false;
};
