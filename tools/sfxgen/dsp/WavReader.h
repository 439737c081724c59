#pragma once
#include <string>
#include <vector>

#include "Signal.h"

namespace sfx {

/// Reads 16-bit PCM RIFF/WAVE files at kSampleRate (what a decoder hands back), so finished
/// clips can be measured as a player hears them.
class WavReader {
public:
    /// One Signal per channel; false with the reason in `error` for another format or a
    /// broken file.
    static bool Read(const std::string& path, std::vector<Signal>& channels, std::string& error);
};

}  // namespace sfx
