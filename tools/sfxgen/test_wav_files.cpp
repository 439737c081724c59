/*
 * Checks the WAV writer and reader against each other through real files in the system temp
 * directory. The writer's output is loaded as raw bytes, so header fields can be checked at fixed
 * offsets, or altered and saved back before the reader parses them. Each test uses its own file
 * name.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dsp/Signal.h"
#include "dsp/StereoSignal.h"
#include "dsp/WavReader.h"
#include "dsp/WavWriter.h"

using namespace sfx;

namespace {

std::string TempPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// A file that can't be opened yields an empty vector, so callers that index the result need the
// write to have succeeded first.
std::vector<unsigned char> Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(file)), {});
}

void Save(const std::string& path, const std::vector<unsigned char>& bytes) {
    // Opening truncates the old contents, which lets a shortened copy replace a longer file; the
    // destructor flushes before the reader opens it.
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(WavWriter, WritesAPlayableHeaderAndClampsOverloads) {
    EXPECT_EQ(WavWriter::ToPcm16(2.0f), 32767);
    EXPECT_EQ(WavWriter::ToPcm16(-2.0f), -32767);
    // 0.5 * 32767 is 16383.5, so this pins rounding rather than truncation.
    EXPECT_EQ(WavWriter::ToPcm16(0.5f), 16384);
    StereoSignal s(100);
    const std::string path = TempPath("sfxgen_test.wav");
    ASSERT_TRUE(WavWriter::Write(path, s));
    const std::vector<unsigned char> bytes = Bytes(path);
    // Removed before the size check, which would leave the test early on failure.
    std::remove(path.c_str());
    // 44 header bytes, then 100 frames of two channels at two bytes each. Fatal because the lines
    // below index into the vector.
    ASSERT_EQ(bytes.size(), 44u + 100u * 2u * 2u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
    EXPECT_EQ(bytes[22], 2);  // channels
    EXPECT_EQ(bytes[24] | (bytes[25] << 8) | (bytes[26] << 16), 44100);
    EXPECT_EQ(bytes[34], 16);                      // bits per sample
    EXPECT_EQ(bytes[40] | (bytes[41] << 8), 400);  // data bytes
}

TEST(WavReader, ReadsBackWhatTheWriterWrotePastChunksItDoesNotKnow) {
    StereoSignal s(64);
    for (std::size_t i = 0; i < s.Size(); ++i) {
        // The ramp peaks at 63/64, short of clipping, and differs from the constant right channel,
        // so swapped channels would show.
        s.left[i] = static_cast<float>(i) / 64.0f;
        s.right[i] = -0.5f;
    }
    const std::string path = TempPath("sfxgen_read.wav");
    ASSERT_TRUE(WavWriter::Write(path, s));
    std::vector<unsigned char> bytes = Bytes(path);
    // A tool's own chunk between the format and the data, as encoders and editors add.
    const std::vector<unsigned char> extra = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 follows the 12-byte RIFF header and 24-byte format chunk. The inserted chunk
    // declares 3 bytes but occupies 4, as odd sizes are padded.
    bytes.insert(bytes.begin() + 36, extra.begin(), extra.end());
    Save(path, bytes);
    std::vector<Signal> channels;
    std::string error;
    ASSERT_TRUE(WavReader::Read(path, channels, error)) << error;
    std::remove(path.c_str());
    ASSERT_EQ(channels.size(), 2u);
    ASSERT_EQ(channels[0].Size(), s.Size());
    for (std::size_t i = 0; i < s.Size(); ++i) {
        // The tolerance is one 16-bit step.
        EXPECT_NEAR(channels[0][i], s.left[i], 1.0 / 32767.0) << i;
        EXPECT_NEAR(channels[1][i], s.right[i], 1.0 / 32767.0) << i;
    }
}

struct BrokenWav {
    const char* name;
    std::size_t at;  // byte to overwrite, or the length to cut the file to when `cut`
    unsigned char value;
    bool cut;
};

TEST(WavReader, RefusesFilesItCannotMeasureWithAReason) {
    const std::string path = TempPath("sfxgen_broken.wav");
    // Cutting to 60 leaves 16 bytes after the 44-byte header; cutting to 30 ends inside the format
    // chunk. Setting byte 25 turns 44100 (0xAC44) into 0x7D44, or 32068.
    const std::vector<BrokenWav> cases = {
        {"not a RIFF file", 0, 'X', false},
        {"8-bit samples", 34, 8, false},
        {"another sample rate", 25, 0x7D, false},
        {"cut inside the data", 60, 0, true},
        {"cut before any data", 30, 0, true},
    };
    for (const BrokenWav& c : cases) {
        // Rewritten for each case so that damage doesn't carry over.
        ASSERT_TRUE(WavWriter::Write(path, Signal(32)));
        std::vector<unsigned char> bytes = Bytes(path);
        if (c.cut) bytes.resize(c.at);
        else bytes[c.at] = c.value;
        Save(path, bytes);
        std::vector<Signal> channels;
        std::string error;
        EXPECT_FALSE(WavReader::Read(path, channels, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    std::remove(path.c_str());
}
