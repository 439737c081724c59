/*
 * Checks a decoder that loads sound files on its own thread while the caller asks for them one at
 * a time. Start hands over the paths, Has tells whether a path is still to be taken, and Take
 * gives up its chunk once or returns null with an error. Results are compared with what
 * Mix_LoadWAV produces directly. The mixer must be open throughout, since decoding converts to its
 * output format.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/ChunkDecoder.h"
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"
#include "support/WavFile.h"

namespace {

/// The mixer open on the dummy driver, and clips of several lengths, a file that is no sound
/// and a name with no file.
class ChunkDecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
        // The tones last 0.1 to 0.8 seconds, so decoding times and chunk sizes differ. They fill
        // paths 0 to 7; the file that is no sound becomes 8 and the absent one 9.
        for (int i = 0; i < 8; ++i) {
            paths.push_back(dir.path() + "/tone" + std::to_string(i) + ".wav");
            WriteToneWav(paths.back(), 0.1f * static_cast<float>(i + 1));
        }
        std::ofstream(dir.path() + "/noise.wav") << "not a sound at all";
        paths.push_back(dir.path() + "/noise.wav");
        paths.push_back(dir.path() + "/missing.wav");
    }
    // Teardown mirrors the setup. Decoders are locals of the tests, so they are gone before the
    // mixer closes.
    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // A null on either side counts as different. Lengths are compared first so that memcmp stays
    // inside both buffers.
    static bool SameSound(const Mix_Chunk* a, const Mix_Chunk* b) {
        return a && b && a->alen == b->alen && std::memcmp(a->abuf, b->abuf, a->alen) == 0;
    }

    ScopedEnv driver{"SDL_AUDIODRIVER", std::string("dummy")};
    ScopedTempDir dir;
    std::vector<std::string> paths;
};

TEST_F(ChunkDecoderTest, EveryFileTakenInAnyOrderIsTheSoundTheMixerDecodes) {
    for (bool reversed : {false, true}) {
        ChunkDecoder decoder;
        decoder.Start(paths);
        std::vector<std::string> order = paths;
        if (reversed) std::reverse(order.begin(), order.end());  // the asker overtakes the thread
        for (const std::string& path : order) {
            // This holds for the broken and the absent file too: Has speaks of paths handed over,
            // not of successful decoding.
            ASSERT_TRUE(decoder.Has(path)) << path;
            std::string error;
            // The chunk now belongs to the caller, which is why the test frees it below.
            Mix_Chunk* ahead = decoder.Take(path, error);
            Mix_Chunk* direct = Mix_LoadWAV(path.c_str());
            EXPECT_EQ(ahead != nullptr, direct != nullptr) << path;
            if (direct) {
                EXPECT_TRUE(SameSound(ahead, direct)) << path;
            }
            // The string is new for each path, so an error here can only come from this Take.
            EXPECT_EQ(error.empty(), ahead != nullptr) << path << ": " << error;
            EXPECT_FALSE(decoder.Has(path)) << "taken once: " << path;
            if (ahead) Mix_FreeChunk(ahead);
            if (direct) Mix_FreeChunk(direct);
        }
    }
}

TEST_F(ChunkDecoderTest, FilesNeverGivenOrAlreadyTakenAreNotHeld) {
    ChunkDecoder decoder;
    decoder.Start({paths[0]});
    decoder.Start({paths[1]});  // only the first start counts
    EXPECT_FALSE(decoder.Has(paths[1]));
    std::string error;
    EXPECT_EQ(decoder.Take(paths[1], error), nullptr);
    EXPECT_FALSE(error.empty());
    Mix_Chunk* chunk = decoder.Take(paths[0], error);
    ASSERT_NE(chunk, nullptr);
    Mix_FreeChunk(chunk);
    // The chunk was already freed by the test, so handing out the same pointer again would be a
    // use after free.
    EXPECT_EQ(decoder.Take(paths[0], error), nullptr);
}

TEST_F(ChunkDecoderTest, ADecoderLeftUntakenFreesItsChunksWhileItsThreadStillRuns) {
    // A leak, or a chunk freed twice, shows under the address sanitizer.
    Mix_Chunk* direct = Mix_LoadWAV(paths[3].c_str());
    for (int i = 0; i < 20; ++i) {
        ChunkDecoder decoder;
        decoder.Start(paths);
        // Even rounds destroy the decoder right after Start. Odd rounds take one chunk and leave
        // the other nine paths to the destructor.
        if (i % 2 == 0) continue;  // dropped at once, its thread mid-way
        std::string error;
        Mix_Chunk* chunk = decoder.Take(paths[3], error);
        EXPECT_TRUE(SameSound(chunk, direct));
        // Taking one path leaves the rest held, whether or not the thread has reached them.
        EXPECT_TRUE(decoder.Has(paths[7]));
        Mix_FreeChunk(chunk);
    }
    Mix_FreeChunk(direct);
}

}  // namespace
