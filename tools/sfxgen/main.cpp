// Renders every sound of the game into a folder as WAV files, plus clips.json.
// Usage: sfxgen OUTPUT_DIR [CLIP_NAME...]   (names limit the run to those clips)
//        sfxgen --loudness FILE.wav...     (prints each file's loudness as the mastering reads it)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ClipCatalogue.h"
#include "ClipManifest.h"
#include "ClipMastering.h"
#include "dsp/Normalizer.h"
#include "dsp/WavReader.h"
#include "dsp/WavWriter.h"

using namespace sfx;

namespace {

// Returns the clip's length in seconds, or -1.0 if the file could not be written; main relies on
// that sign. Mastering changes the signal in place before it is measured, so the printed figures
// describe what is written.
double RenderClip(const ClipEntry& e, const std::string& path) {
    if (e.role == ClipRole::Music) {
        StereoSignal music = e.music();
        ClipMastering::FinishMusic(music);
        std::printf("%-16s %7.3f s  peak %6.2f dB  loudness %6.2f dB (stereo loop)\n", e.name.c_str(),
                    music.Seconds(), Normalizer::ToDb(music.Peak()), Normalizer::IntegratedLoudnessDb(music));
        return WavWriter::Write(path, music) ? music.Seconds() : -1.0;
    }
    Signal effect = e.effect();
    // Only effects use the entry's trim; music is finished without it.
    ClipMastering::Finish(effect, e.trimDb);
    std::printf("%-16s %7.3f s  peak %6.2f dB  loudness %6.2f dB\n", e.name.c_str(), effect.Seconds(),
                Normalizer::ToDb(effect.Peak()), Normalizer::LoudnessDb(effect));
    return WavWriter::Write(path, effect) ? effect.Seconds() : -1.0;
}

// One line per file: "loudness LOUDNESS_DB peak PEAK_DB"; mono files read as effects, stereo
// ones as music (whole-clip loudness).
int MeasureFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        std::vector<Signal> channels;
        std::string error;
        // An empty channel list is refused as well, because channel 0 is read below. The first bad
        // file ends the run, after the lines for earlier files have been printed.
        if (!WavReader::Read(path, channels, error) || channels.empty()) {
            std::fprintf(stderr, "sfxgen: %s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
        double loudness = 0.0;
        float peak = 0.0f;
        // Exactly two channels count as stereo; with any other number only the first is measured.
        if (channels.size() == 2) {
            StereoSignal stereo;
            stereo.left = channels[0];
            stereo.right = channels[1];
            loudness = Normalizer::IntegratedLoudnessDb(stereo);
            peak = stereo.Peak();
        } else {
            loudness = Normalizer::LoudnessDb(channels[0]);
            peak = channels[0].Peak();
        }
        std::printf("loudness %.2f peak %.2f\n", loudness, Normalizer::ToDb(peak));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Checked before argv[1] is read. Wrong usage returns 2, while failures further on return 1.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [CLIP_NAME...]\n", argv[0]);
        return 2;
    }
    // Handled before the output path, so the option is not taken for a folder name.
    if (std::string(argv[1]) == "--loudness") return MeasureFiles(std::vector<std::string>(argv + 2, argv + argc));
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    // An empty list means every clip.
    std::vector<std::string> only(argv + 2, argv + argc);
    std::vector<ManifestLine> lines;
    for (const ClipEntry& e : ClipCatalogue::All()) {
        if (!only.empty() && std::find(only.begin(), only.end(), e.name) == only.end()) continue;
        const double seconds = RenderClip(e, (out / (e.name + ".wav")).string());
        // Only a negative length is a failure. Stopping here also means no manifest is written
        // after a failed clip.
        if (seconds < 0.0) {
            std::fprintf(stderr, "sfxgen: could not write %s\n", e.name.c_str());
            return 1;
        }
        // Stores the address of the catalogue entry, not a copy, so the entries must stay alive
        // until the manifest has been written after the loop.
        lines.push_back({&e, seconds});
    }
    // Lists just the clips rendered in this run, so a run limited by name writes a shorter
    // manifest.
    if (!ClipManifest::Write((out / "clips.json").string(), lines, "ogg")) return 1;
    return 0;
}
