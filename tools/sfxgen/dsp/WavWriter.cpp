/*
 * Assembles a complete 16-bit PCM file in memory, a 44-byte header followed by interleaved
 * samples, and writes it in one go. Both Write overloads end in WriteInterleaved, which takes the
 * frame count from the first channel, so the channels must match in length.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace sfx {

namespace {

// Lowest byte first, as RIFF requires.
void PutU32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::int16_t WavWriter::ToPcm16(float sample) {
    // Clamping first prevents overflow in the cast. Both 1.0 and -1.0 reach magnitude 32767, so
    // -32768 is not produced.
    const double scaled = std::round(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767.0);
    return static_cast<std::int16_t>(scaled);
}

bool WavWriter::WriteInterleaved(const std::string& path, const Signal* channels, int count) {
    const std::size_t frames = channels[0].Size();
    const auto dataBytes = static_cast<std::uint32_t>(frames * count * 2);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // Counts everything after this field: 4 for the WAVE tag, 24 for the format chunk and 8 for
    // the data header, plus the samples.
    PutU32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // PCM
    PutU16(bytes, static_cast<std::uint16_t>(count));
    PutU32(bytes, kSampleRate);
    PutU32(bytes, static_cast<std::uint32_t>(kSampleRate * count * 2));
    // Bytes per frame, 4 for stereo.
    PutU16(bytes, static_cast<std::uint16_t>(count * 2));
    PutU16(bytes, 16);
    PutTag(bytes, "data");
    PutU32(bytes, dataBytes);
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < count; ++c) PutU16(bytes, static_cast<std::uint16_t>(ToPcm16(channels[c][i])));
    }
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

bool WavWriter::Write(const std::string& path, const Signal& mono) {
    return WriteInterleaved(path, &mono, 1);
}

bool WavWriter::Write(const std::string& path, const StereoSignal& stereo) {
    // Unequal channels would make the interleaving read past the shorter one.
    if (stereo.left.Size() != stereo.right.Size()) return false;
    const Signal channels[2] = {stereo.left, stereo.right};
    return WriteInterleaved(path, channels, 2);
}

}  // namespace sfx
