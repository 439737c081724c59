// Renders every sound of the game into a folder as WAV files, plus clips.json.
// Usage: sfxgen OUTPUT_DIR [CLIP_NAME...]   (names limit the run to those clips)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ClipCatalogue.h"
#include "ClipManifest.h"
#include "ClipMastering.h"
#include "dsp/Normalizer.h"
#include "dsp/WavWriter.h"

using namespace sfx;

namespace {

double RenderClip(const ClipEntry& e, const std::string& path) {
    if (e.role == ClipRole::Music) {
        StereoSignal music = e.music();
        ClipMastering::FinishMusic(music);
        std::printf("%-16s %7.3f s  peak %6.2f dB  loudness %6.2f dB (stereo loop)\n", e.name.c_str(),
                    music.Seconds(), Normalizer::ToDb(music.Peak()), Normalizer::IntegratedLoudnessDb(music));
        return WavWriter::Write(path, music) ? music.Seconds() : -1.0;
    }
    Signal effect = e.effect();
    ClipMastering::Finish(effect, e.trimDb);
    std::printf("%-16s %7.3f s  peak %6.2f dB  loudness %6.2f dB\n", e.name.c_str(), effect.Seconds(),
                Normalizer::ToDb(effect.Peak()), Normalizer::LoudnessDb(effect));
    return WavWriter::Write(path, effect) ? effect.Seconds() : -1.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [CLIP_NAME...]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    std::vector<std::string> only(argv + 2, argv + argc);
    std::vector<ManifestLine> lines;
    for (const ClipEntry& e : ClipCatalogue::All()) {
        if (!only.empty() && std::find(only.begin(), only.end(), e.name) == only.end()) continue;
        const double seconds = RenderClip(e, (out / (e.name + ".wav")).string());
        if (seconds < 0.0) {
            std::fprintf(stderr, "sfxgen: could not write %s\n", e.name.c_str());
            return 1;
        }
        lines.push_back({&e, seconds});
    }
    if (!ClipManifest::Write((out / "clips.json").string(), lines, "ogg")) return 1;
    return 0;
}
