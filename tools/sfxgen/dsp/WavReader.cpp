/*
 * Loads the whole file into memory, checks the RIFF header, then walks the chunks until it reaches
 * the audio. The format chunk must come before the data chunk, because its channel count is needed
 * to split the samples. On failure the caller's channels are left untouched.
 */
#include "WavReader.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace sfx {

namespace {

// Little-endian; the caller must ensure four bytes exist. The top byte is cast first so the shift
// cannot reach a sign bit.
std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t U16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

bool Tag(const std::vector<unsigned char>& b, std::size_t at, const char* tag) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + 4)) ==
           tag;
}

bool Fail(std::string& error, const char* why) {
    error = why;
    return false;
}

void Deinterleave(const std::vector<unsigned char>& b, std::size_t at, std::size_t bytes, int count,
                  std::vector<Signal>& channels) {
    // Integer division drops an incomplete last frame.
    const std::size_t frames = bytes / (2 * static_cast<std::size_t>(count));
    channels.assign(static_cast<std::size_t>(count), Signal(frames));
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < count; ++c) {
            // Samples alternate by channel: in stereo, frame 3's right sample lies 14 bytes in.
            // Dividing by 32768 maps the lowest value to exactly -1.
            const auto pcm = static_cast<std::int16_t>(U16(b, at + 2 * (i * count + c)));
            channels[c][i] = static_cast<float>(pcm) / 32768.0f;
        }
    }
}

}  // namespace

bool WavReader::Read(const std::string& path, std::vector<Signal>& channels, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(file)), {});
    // A file that cannot be opened yields no bytes and fails here too.
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return Fail(error, "not a WAVE file");
    int count = 0;
    // Chunks come in any order and other tools add their own; walk them all.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::size_t size = U32(b, at + 4);
        if (at + 8 + size > b.size()) return Fail(error, "chunk runs past the end");
        if (Tag(b, at, "fmt ")) {
            // The size test comes first, so the fields read after it lie inside the chunk.
            if (size < 16 || U16(b, at + 8) != 1 || U16(b, at + 22) != 16) return Fail(error, "not 16-bit PCM");
            if (U32(b, at + 12) != kSampleRate) return Fail(error, "not at 44100 Hz");
            count = U16(b, at + 10);
        } else if (Tag(b, at, "data")) {
            if (count < 1) return Fail(error, "data before format");
            Deinterleave(b, at + 8, size, count, channels);
            return true;
        }
        // Chunks are padded to even length: a size of 5 advances 14 bytes.
        at += 8 + size + (size & 1);
    }
    return Fail(error, "no audio data");
}

}  // namespace sfx
