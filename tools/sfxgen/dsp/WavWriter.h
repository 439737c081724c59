#pragma once
#include <cstdint>
#include <string>

#include "Signal.h"
#include "StereoSignal.h"

namespace sfx {

/// Writes 16-bit PCM RIFF/WAVE files at kSampleRate.
class WavWriter {
public:
    static bool Write(const std::string& path, const Signal& mono);
    static bool Write(const std::string& path, const StereoSignal& stereo);
    /// Rounds to the nearest 16-bit step, clamping instead of wrapping.
    static std::int16_t ToPcm16(float sample);

private:
    static bool WriteInterleaved(const std::string& path, const Signal* channels, int count);
};

}  // namespace sfx
