// The atlas table (atlas.json) as the game reads it, against pages of the shipped sizes.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Atlas.h"
#include "platform/render/NullRenderBackend.h"

namespace {

// The pages the seeds name (atlas_0.png ... atlas_4.png) as PNG headers of 2048 x 2048 texels:
// the metadata load measures them and decodes nothing.
std::string MakePageFolder() {
    char pattern[] = "/tmp/kr-atlasfuzz-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) std::abort();
    const unsigned char head[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    8,    0,    0, 0, 8, 0};
    for (int i = 0; i < 5; ++i)
        std::ofstream(std::string(dir) + "/atlas_" + std::to_string(i) + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(head), sizeof head);
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = MakePageFolder();
    static NullRenderBackend backend;
    Log::SetEcho(false);
    Log::Clear();
    Atlas atlas(backend);
    if (atlas.LoadMetadataFromText(std::string(reinterpret_cast<const char*>(data), size), folder)) {
        for (int i = -1; i <= atlas.pageCount(); ++i) atlas.pageSize(i);
        atlas.Find("white");
    }
    return 0;
}
