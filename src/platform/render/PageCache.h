#pragma once
#include <string>

struct SDL_Surface;

/// Decoded atlas pages kept as raw RGBA in a cache folder, so that a later start reads them
/// instead of inflating the PNGs. An entry records the size and hash of the PNG it was decoded
/// from and the hash of its pixels; it is used only when the PNG is still that one and the
/// pixels are whole, and is written anew otherwise.
class PageCache {
public:
    /// Entries in that folder (made when needed); an empty folder caches nothing.
    explicit PageCache(std::string folder) : m_folder(std::move(folder)) {}

    /// The game's folder in the user's cache: $XDG_CACHE_HOME/kitrescue, else
    /// $HOME/.cache/kitrescue; empty when neither variable is set.
    static std::string UserFolder();

    /// The pixels (RGBA32) of the PNG of those bytes, read from its entry; null when there is no
    /// sound entry for exactly those bytes. The caller frees the surface.
    SDL_Surface* Find(const std::string& pngPath, const std::string& pngBytes) const;
    /// Keeps the pixels decoded from those PNG bytes; false when the entry could not be written
    /// (the game then decodes again next time). Safe from several threads and processes at once.
    bool Store(const std::string& pngPath, const std::string& pngBytes, const SDL_Surface* rgba) const;
    bool enabled() const { return !m_folder.empty(); }

private:
    std::string m_folder;

    std::string EntryPath(const std::string& pngPath) const;
};
