/*
 * Checks the sound generator by measuring the signals it renders, not by comparing them with
 * stored audio. The helpers measure sample steps, sign changes and pitch, and supply a clean test
 * tone. The tests go from single blocks such as envelopes, loudness, folding and oscillators to
 * the note parsers, the two finished music loops and the clip list with its manifest. Where a
 * property must hold for several inputs, a table of named cases carries the values, and the name
 * appears in the failure message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ClipCatalogue.h"
#include "ClipManifest.h"
#include "ClipMastering.h"
#include "dsp/Adsr.h"
#include "dsp/LoopFolder.h"
#include "dsp/NoiseVoice.h"
#include "dsp/Normalizer.h"
#include "dsp/Oscillator.h"
#include "dsp/PluckString.h"
#include "dsp/ToneVoice.h"
#include "dsp/WavWriter.h"
#include "music/ChordPatterns.h"
#include "music/GameTheme.h"
#include "music/MenuTheme.h"
#include "music/PhraseParser.h"

using namespace sfx;

namespace {

// Looks only at neighbours inside the signal; the step from the last sample back to the first is
// not included. Fewer than two samples give 0.
float MaxStep(const Signal& s) {
    float step = 0.0f;
    for (std::size_t i = 1; i < s.Size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
    return step;
}

// The step size that only one sample pair in a thousand exceeds: what "a normal step" is.
float StepPercentile(const Signal& s, double fraction) {
    std::vector<float> steps;
    for (std::size_t i = 1; i < s.Size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    // With 1001 steps and a fraction of 0.999, k is 999 and just one step ranks above it. The
    // signal needs at least two samples, or the size minus one wraps around.
    const auto k = static_cast<std::size_t>(fraction * static_cast<double>(steps.size() - 1));
    // Puts the k-th smallest step in its place without sorting the rest, which is enough for
    // reading one value.
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(k), steps.end());
    return steps[k];
}

// Zero counts as positive, so a sample that lands exactly on zero does not add a second crossing.
// A sine makes two crossings per cycle.
int ZeroCrossings(const Signal& s) {
    int count = 0;
    for (std::size_t i = 1; i < s.Size(); ++i) count += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    return count;
}

// Period by autocorrelation, searched between 1/maxHz and 1/minHz.
double EstimateHz(const Signal& s, double minHz, double maxHz) {
    const auto lo = static_cast<std::size_t>(kSampleRate / maxHz);
    const auto hi = static_cast<std::size_t>(kSampleRate / minHz);
    double best = -1e30, bestLag = 0.0;
    // Two extra places, because the peak search up to hi also reads the neighbour at hi + 1.
    std::vector<double> corr(hi + 2, 0.0);
    for (std::size_t lag = lo - 1; lag <= hi + 1; ++lag) {
        // The sum is large when the signal matches itself shifted by the lag, which happens at one
        // period.
        for (std::size_t i = 0; i + lag < s.Size(); ++i) corr[lag] += static_cast<double>(s[i]) * s[i + lag];
    }
    for (std::size_t lag = lo; lag <= hi; ++lag) {
        // On equal values the shorter lag stays.
        if (corr[lag] <= best) continue;
        best = corr[lag];
        // Parabolic interpolation around the peak gives sub-sample accuracy.
        const double a = corr[lag - 1], b = corr[lag], c = corr[lag + 1];
        // Equal neighbours give no shift. With a = 0.8, b = 1 and c = 0.9 the peak moves 0.17 of a
        // sample towards c. At 1046 Hz the period is about 42 samples and whole lags lie some 40
        // cents apart, too coarse for the tuning test.
        bestLag = static_cast<double>(lag) + 0.5 * (a - c) / (a - 2.0 * b + c);
    }
    return kSampleRate / bestLag;
}

// The envelope holds full level between a 2 ms attack and a 10 ms release, so the level is steady
// and the ends do not click. The amplitude may exceed 1 to make input that is too loud.
Signal Sine(double hz, double seconds, float amplitude) {
    ToneParams params;
    params.pitch = hz;
    params.env = Adsr(0.002, 0.0, 1.0, 0.01);
    params.seconds = seconds;
    params.gain = amplitude;
    return ToneVoice::Render(params);
}

}  // namespace

// Times are in seconds and sustain is a level; gate is the moment the note is let go and the
// release begins.
struct EnvelopeCase {
    const char* name;
    double attack, decay, sustain, release, gate;
};

// Adds nothing of its own; TEST_P needs a fixture class that carries the parameter.
class EnvelopeTest : public ::testing::TestWithParam<EnvelopeCase> {};

// Walks the envelope one sample at a time and keeps the largest change, since a sudden change of
// level is heard as a click.
TEST_P(EnvelopeTest, RisesFromSilenceAndFallsBackWithoutSteps) {
    const EnvelopeCase& c = GetParam();
    const Adsr env(c.attack, c.decay, c.sustain, c.release);
    const double end = c.gate + env.Release();
    double previous = env.Level(0.0, c.gate);
    double worst = 0.0;
    // Ten samples past the end are included, so a drop to zero at the very end would count as a
    // step as well.
    for (int i = 1; i <= static_cast<int>(end * kSampleRate) + 10; ++i) {
        const double level = env.Level(static_cast<double>(i) / kSampleRate, c.gate);
        // A smoothstep is 1.5 times as steep in its middle as a straight line. Over 2 ms, about 88
        // samples, that is 1.5 / 88 = 0.017 a sample, just under the limit checked below.
        worst = std::max(worst, std::fabs(level - previous));
        EXPECT_GE(level, 0.0);
        EXPECT_LE(level, 1.0 + 1e-12);
        previous = level;
    }
    EXPECT_EQ(env.Level(0.0, c.gate), 0.0);
    EXPECT_EQ(env.Level(end + 1e-6, c.gate), 0.0);
    // 2 ms smoothstep attack and 4 ms release bound the steepest step to under 0.02 a sample.
    EXPECT_LT(worst, 0.02) << c.name;
}

// Two cases are edges: one asks for no attack and no release and must still meet the step limit,
// and one lets go at 0.03 s, before its 0.1 s attack is over.
INSTANTIATE_TEST_SUITE_P(Shapes, EnvelopeTest,
                         ::testing::Values(EnvelopeCase{"percussive", 0.002, 0.3, 0.0, 0.02, 0.3},
                                           EnvelopeCase{"sustained", 0.05, 0.1, 0.7, 0.2, 0.5},
                                           EnvelopeCase{"zero attack asked", 0.0, 0.1, 0.5, 0.0, 0.2},
                                           EnvelopeCase{"cut during attack", 0.1, 0.1, 0.5, 0.05, 0.03},
                                           EnvelopeCase{"no decay", 0.01, 0.0, 1.0, 0.01, 0.1}),
                         [](const auto& p) {
                             // Test names may hold only letters, digits and underscores, so the
                             // spaces are replaced.
                             std::string n = p.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// Attack and decay are over at 0.11 s, so 0.5 s reads the held level. At 1.025 s, 25 ms of the 50
// ms release have passed and a quarter of the sustain is left, not half, so the fall is curved.
TEST(Envelope, ReachesFullLevelAtTheEndOfTheAttackAndHoldsSustain) {
    const Adsr env(0.01, 0.1, 0.4, 0.05);
    EXPECT_NEAR(env.Level(0.01, 1.0), 1.0, 1e-9);
    EXPECT_NEAR(env.Level(0.5, 1.0), 0.4, 1e-3);
    EXPECT_NEAR(env.Level(1.025, 1.0), 0.4 * 0.25, 1e-3);  // halfway through the release
}

// One input with its loudness target; the test passes a ceiling of -1 dB for all of them.
struct NormalizeCase {
    const char* name;
    Signal signal;
    double loudnessDb;
    bool peakLimited;  // whether the ceiling, not the loudness target, must decide the gain
};

// Two limits compete: the gain should reach the loudness target unless the peak would then pass
// the ceiling. The table has cases for either outcome.
TEST(Normalizer, KeepsThePeakUnderTheCeilingAndOtherwiseMeetsTheLoudness) {
    NoiseParams burst;
    burst.seconds = 0.3;
    Signal click(Signal::FramesOf(0.3));  // 6 ms of windowed sine, then silence
    for (std::size_t i = 0; i < Signal::FramesOf(0.006); ++i) {
        const double x = static_cast<double>(i) / Signal::FramesOf(0.006);
        // x runs from 0 to 1 over the 6 ms. The first sine is the window, zero at the start and
        // falling back towards zero at the end; the second makes 18 cycles of 3000 Hz.
        click[i] = static_cast<float>(0.9 * std::sin(kPi * x) * std::sin(2.0 * kPi * 3000.0 * x * 0.006));
    }
    // A sine reads about 3 dB below its peak, so with the peak at -1 dB it reaches roughly -4. A
    // target of -2 is therefore out of reach and the ceiling decides.
    const std::vector<NormalizeCase> cases = {
        {"quiet sine raised", Sine(440.0, 0.5, 0.01), -12.0, false},
        {"hot sine lowered", Sine(440.0, 0.5, 3.0), -12.0, false},
        {"sine that would pass the ceiling", Sine(440.0, 0.5, 0.2), -2.0, true},
        {"noise burst", NoiseVoice::Render(burst), -20.0, false},
        {"noise burst pushed", NoiseVoice::Render(burst), -6.0, true},
        {"lone click", click, -12.0, true},
    };
    // Taken by value because Normalize changes the signal in place and the table is const.
    for (NormalizeCase c : cases) {
        Normalizer::Normalize(c.signal, -1.0, c.loudnessDb);
        float pcmPeak = 0.0f;
        // Measured after conversion to 16 bits, so rounding on the way to the file cannot lift a
        // sample over the ceiling unnoticed.
        for (float s : c.signal.Samples())
            pcmPeak = std::max(pcmPeak, std::fabs(WavWriter::ToPcm16(s) / 32767.0f));
        EXPECT_LE(Normalizer::ToDb(pcmPeak), -1.0) << c.name;
        if (c.peakLimited) {
            // When the ceiling decides, the peak must sit close to it and not merely below, or the
            // gain would be needlessly small; the loudness then falls short of its target.
            EXPECT_NEAR(Normalizer::ToDb(c.signal.Peak()), -1.0, 0.1) << c.name;
            EXPECT_LT(Normalizer::LoudnessDb(c.signal), c.loudnessDb) << c.name;
        } else {
            EXPECT_NEAR(Normalizer::LoudnessDb(c.signal), c.loudnessDb, 0.05) << c.name;
        }
    }
}

// A range and not one value, since the weighting of very low and high tones is known here only
// roughly.
struct WeightingCase {
    const char* name;
    Signal signal;
    double lowDb, highDb;  // the loudness the meter must read
};

TEST(Normalizer, ReadsLoudnessThroughTheEarsWeighting) {
    Signal blip = Sine(997.0, 1.0, 1.0);
    // Cuts the tone to 0.05 s. A quarter of the power is 6.02 dB less, so the reading should be
    // near -3.01 - 6.02 = -9.03.
    blip.Resize(Signal::FramesOf(0.05));
    // A full-scale 997 Hz tone is the meter's reference: -3.01 LUFS.
    const std::vector<WeightingCase> cases = {
        {"reference tone", Sine(997.0, 1.0, 1.0), -3.06, -2.96},
        {"bright tone counts about 4 dB more", Sine(8000.0, 1.0, 1.0), -3.0 + 3.3, -3.0 + 4.6},
        {"deep hum counts less", Sine(30.0, 1.0, 1.0), -40.0, -3.0 - 2.0},
        {"a quarter of the window reads 6 dB softer", blip, -9.2, -8.8},
    };
    for (const WeightingCase& c : cases) {
        const double loudness = Normalizer::LoudnessDb(c.signal);
        EXPECT_GE(loudness, c.lowDb) << c.name;
        EXPECT_LE(loudness, c.highDb) << c.name;
    }
    // The same tone on both sides doubles the power, which adds 3.01 dB and brings the reference
    // reading to 0.
    StereoSignal both(Signal::FramesOf(1.0));
    both.left = Sine(997.0, 1.0, 1.0);
    both.right = both.left;
    EXPECT_NEAR(Normalizer::IntegratedLoudnessDb(both), 0.0, 0.05);  // two channels add their power
}

// Only the second half is averaged, which gives the correction half a second to settle. The first
// sample is set to zero beforehand, and it must still be exactly zero afterwards, so that the
// sound starts from silence.
TEST(Normalizer, RemoveDcTakesAwayAnOffsetWithoutMovingTheFirstSample) {
    Signal s = Sine(200.0, 1.0, 0.5);
    for (std::size_t i = 0; i < s.Size(); ++i) s[i] += 0.3f;
    s[0] = 0.0f;
    Normalizer::RemoveDc(s);
    EXPECT_EQ(s[0], 0.0f);
    Signal tail(s.Size() / 2);
    for (std::size_t i = 0; i < tail.Size(); ++i) tail[i] = s[s.Size() / 2 + i];
    EXPECT_NEAR(tail.Mean(), 0.0, 1e-3);
}

// The second note starts at 0.6 s and lasts 0.8 s, so 0.4 s of it pass the one-second loop point.
// Folding must add that rest to the start.
TEST(LoopFolder, TailsPastTheLoopPointLandOnTheStartSoTheSeamIsSmooth) {
    const std::size_t loop = Signal::FramesOf(1.0);
    Signal song(loop);
    ToneParams ring;
    ring.pitch = 347.0;
    ring.env = Adsr::Percussive(0.002, 2.0);
    ring.seconds = 0.8;
    song.MixIn(ToneVoice::Render(ring), 0.0);
    song.MixIn(ToneVoice::Render(ring), 0.6);  // still loud 0.4 s later, at the loop point
    // The copy is taken before folding, so both versions come from the same mix.
    Signal cut = song;
    cut.Resize(loop);
    LoopFolder::Fold(song, loop);
    ASSERT_EQ(song.Size(), loop);
    // MaxStep leaves out the seam, so the jump from the end to the start is held against the steps
    // inside the loop.
    const float normalStep = MaxStep(song);
    EXPECT_LE(LoopFolder::SeamJump(song), normalStep);
    // Cutting without folding leaves the ringing note hanging: a click at the seam.
    EXPECT_GT(LoopFolder::SeamJump(cut), 4.0f * normalStep);
}

// The parameter picks the theme: 0 is the menu tune, 1 the game tune.
class MusicLoopTest : public ::testing::TestWithParam<int> {};

// Renders a whole theme and finishes it as music before measuring, so the limits apply to the
// finished level and not to the raw mix.
TEST_P(MusicLoopTest, LoopsWithoutASeamAndSitsUnderTheEffects) {
    StereoSignal music = GetParam() == 0 ? MenuTheme::Render() : GameTheme::Render();
    ClipMastering::FinishMusic(music);
    // The menu tune lasts 64 beats of 0.6 s, 38.4 s; the game tune has 96 beats at 126 bpm, about
    // 45.7 s.
    EXPECT_GE(music.Seconds(), 30.0);
    EXPECT_LE(music.Seconds(), 60.0);
    ASSERT_EQ(music.left.Size(), music.right.Size());
    EXPECT_LE(Normalizer::ToDb(music.Peak()), ClipMastering::kPeakDb + 1e-3);
    EXPECT_NEAR(Normalizer::IntegratedLoudnessDb(music), ClipMastering::kMusicLoudnessDb, 0.1);
    for (const Signal* channel : {&music.left, &music.right}) {
        EXPECT_NEAR(channel->Mean(), 0.0, 1e-5);
        // Even the theme's loudest moment leaves room for an effect on top.
        EXPECT_LT(Normalizer::LoudnessDb(*channel), ClipMastering::kLoudnessDb);
        // The largest step in a theme can come from one sharp attack and would let an audible seam
        // pass. The 99.9 % step is a stricter limit.
        EXPECT_LE(LoopFolder::SeamJump(*channel), StepPercentile(*channel, 0.999));
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, MusicLoopTest, ::testing::Values(0, 1),
                         [](const auto& p) { return std::string(p.param == 0 ? "Menu" : "Game"); });

// The signal is one second long, so 440 Hz must change sign 880 times; the margin of 2 allows for
// where the wave starts and stops. The peak limit leaves room for some overshoot above 1.
TEST(Oscillator, EveryWaveformRunsAtTheAskedFrequency) {
    for (Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
        Oscillator osc(wave, 0.1);
        Signal s(kSampleRate);
        for (std::size_t i = 0; i < s.Size(); ++i) s[i] = osc.Next(440.0);
        EXPECT_NEAR(ZeroCrossings(s), 880, 2) << static_cast<int>(wave);
        EXPECT_LT(s.Peak(), 1.25f);
    }
}

TEST(PluckString, StaysInTuneAcrossTheRange) {
    for (double hz : {110.0, 262.0, 523.0, 1046.0}) {
        PluckParams params;
        params.freqHz = hz;
        params.seconds = 0.4;
        const Signal s = PluckString::Render(params);
        // The search range leaves out half and double the frequency, so a match one octave off
        // cannot be picked.
        const double measured = EstimateHz(s, hz * 0.8, hz * 1.25);
        // 1200 cents make an octave. Eight cents are a factor of about 1.0046, so 110 Hz may
        // measure between roughly 109.5 and 110.5.
        EXPECT_NEAR(1200.0 * std::log2(measured / hz), 0.0, 8.0) << hz;  // within 8 cents
    }
}

TEST(PhraseParser, ReadsNotesRestsChordsAndChecksBarLengths) {
    EXPECT_EQ(PhraseParser::MidiOf("C4"), 60);
    EXPECT_EQ(PhraseParser::MidiOf("A4"), 69);
    EXPECT_EQ(PhraseParser::MidiOf("F#5"), 78);
    EXPECT_EQ(PhraseParser::MidiOf("Bb3"), 58);
    // The phrase starts at beat 8: C5 at 8, a rest at 9, two notes together at 10, and D5 at 12.
    // The bar lines have no spaces around them on purpose of the check.
    const auto notes = PhraseParser::Parse("C5:1 R:1 E5+G5:2|D5:4|", 8.0, 4.0);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_DOUBLE_EQ(notes[1].beat, 10.0);
    EXPECT_DOUBLE_EQ(notes[2].beat, 10.0);
    EXPECT_EQ(notes[2].midi, 79);
    EXPECT_DOUBLE_EQ(notes[3].beat, 12.0);
    // In order: a bar of two beats, an unknown letter, no length, a length that is no number, a
    // negative length and an octave of two digits.
    for (const char* bad : {"C5:1 D5:1 |", "H5:1", "C5", "C5:x", "C5:-1", "C10:1"}) {
        EXPECT_THROW(PhraseParser::Parse(bad, 0.0, 4.0), std::invalid_argument) << bad;
    }
}

TEST(ChordPatterns, PlaysChordTonesHoldsAndRestartsAtEachChange) {
    const auto chords = Chord::ParseProgression("C:2 Am:2");
    // Two beats at half-beat steps are four, so each chord takes the pattern once: a root held for
    // two steps, a rest and the fifth. That makes two notes per chord.
    const auto notes = ChordPatterns::Play(chords, "0-.2", 0.5, 48, 1.0f);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].midi, 48);  // C3
    EXPECT_DOUBLE_EQ(notes[0].beats, 1.0);
    EXPECT_EQ(notes[1].midi, 55);  // G3
    EXPECT_EQ(notes[2].midi, 57);  // A3, the pattern restarted on the new chord
    EXPECT_DOUBLE_EQ(notes[2].beat, 2.0);
    EXPECT_EQ(notes[3].midi, 64);  // E4
}

// Every clip field of the audio manager, with the file it is shipped as.
// clang-format off
const std::set<std::pair<std::string, std::string>> kManagerClips = {
    {"explosion", "sfxExplosion"}, {"button_tap", "sfxButtonTap"}, {"button_release", "sfxButtonRelease"},
    {"bomb", "sfxBomb"}, {"coin", "sfxCoin"}, {"swap", "sfxSwap"}, {"touched", "sfxTouched"},
    {"drop", "sfxDrop"}, {"ready_go", "sfxReadyGo"}, {"throw", "sfxThrow"}, {"pop", "sfxPop"},
    {"metal_pop", "sfxMetalPop"}, {"spike_pop", "sfxSpikePop"}, {"spike_hit", "sfxSpikeHit"},
    {"arrow", "sfxArrow"}, {"bounce", "sfxBounce"}, {"bounce_hit", "sfxBounceHit"},
    {"bubble_land", "sfxBubbleLand"}, {"morph_change", "sfxMorphChange"}, {"tally_star", "sfxTallyStar"},
    {"popup_appear", "sfxPopupApprear"}, {"victory1", "sfxVictory1"}, {"victory2", "sfxVictory2"},
    {"victory", "sfxVictory3"}, {"failed", "sfxFailed1"}, {"failed2", "sfxFailed2"},
    {"badboon_laugh", "sfxBadBoonLaugh"}, {"badboon_hit", "sfxBadBoonHit"},
    {"death_active", "sfxDeathActive"}, {"death_hit", "sfxDeathHit"}, {"mama_happy", "sfxMama[0]"},
    {"mama_sad", "sfxMama[1]"}, {"lantern_tap", "sfxLantern[0]"}, {"lantern_fill", "sfxLantern[1]"},
    {"lantern_full", "sfxLantern[2]"}, {"kit_cry", "sfxKits[0]"}, {"kit_unlock", "sfxKits[1]"},
    {"effect_vine", "sfxEffect[0]"}, {"effect_fire", "sfxEffect[1]"}, {"effect_sun", "sfxEffect[2]"},
    {"effect_water", "sfxEffect[3]"}, {"effect_dragon1", "sfxEffect[4]"},
    {"effect_dragon2", "sfxEffect[5]"}, {"combo_1", "sfxCombo[0]"}, {"combo_2", "sfxCombo[1]"},
    {"combo_3", "sfxCombo[2]"}, {"combo_4", "sfxCombo[3]"}, {"firework_burst", "sfxFirework[0]"},
    {"firework_shoot", "sfxFirework[1]"}, {"music_menu", "menuMusic"}, {"music_game", "gameMusic"}};
// clang-format on

TEST(ClipCatalogue, HoldsEveryClipOfTheAudioManagerOnceUnderItsFileName) {
    std::set<std::pair<std::string, std::string>> actual;
    for (const ClipEntry& e : ClipCatalogue::All()) {
        // A set refuses a second equal pair, and insert reports that in its second value.
        EXPECT_TRUE(actual.insert({e.name, e.field}).second) << e.name << " twice";
        // rfind from position 0 tests whether the name starts with "music_", which must agree with
        // the role.
        EXPECT_EQ(e.role == ClipRole::Music, e.name.rfind("music_", 0) == 0) << e.name;
        // Effects must carry a function that renders them; other roles must leave it empty.
        EXPECT_EQ(static_cast<bool>(e.effect), e.role == ClipRole::Effect) << e.name;
    }
    // Comparing whole sets catches a missing clip as well as an extra one.
    EXPECT_EQ(actual, kManagerClips);
}

TEST(ClipCatalogue, EveryEffectIsShortCleanAndNearTheCommonLoudness) {
    // These clips are held to 1 to 3 seconds, the other effects to 0.04 to 0.8. A new jingle must
    // be added here or it fails the length check.
    const std::set<std::string> jingles = {"ready_go", "victory", "victory1",
                                           "victory2", "failed",  "failed2"};
    for (const ClipEntry& e : ClipCatalogue::All()) {
        if (e.role != ClipRole::Effect) continue;
        Signal s = e.effect();
        // The limits hold for the clip after finishing, so the raw render is not measured.
        ClipMastering::Finish(s, e.trimDb);
        const bool jingle = jingles.count(e.name) > 0;
        EXPECT_GE(s.Seconds(), jingle ? 1.0 : 0.04) << e.name;
        EXPECT_LE(s.Seconds(), jingle ? 3.0 : 0.8) << e.name;
        EXPECT_LE(Normalizer::ToDb(s.Peak()), ClipMastering::kPeakDb) << e.name;
        // A clip that starts or ends away from zero would click, so both end samples must be
        // almost silent.
        EXPECT_LT(std::fabs(s[0]), 1e-3f) << e.name;
        EXPECT_LT(std::fabs(s[s.Size() - 1]), 1e-3f) << e.name;
        EXPECT_LT(std::fabs(s.Mean()), 2e-3) << e.name;
        // The target moves with the clip's own trim. The 3 dB margin is far wider than the 0.1
        // allowed for music.
        EXPECT_NEAR(Normalizer::LoudnessDb(s), ClipMastering::kLoudnessDb + e.trimDb, 3.0) << e.name;
        EXPECT_LT(MaxStep(s), 0.9f) << e.name;
    }
}

TEST(ClipManifest, ListsEachClipWithItsEncodedFileAndRole) {
    const ClipEntry* pop = ClipCatalogue::Find("pop");
    const ClipEntry* menu = ClipCatalogue::Find("music_menu");
    // ASSERT stops the test here, before a null pointer could go into the manifest.
    ASSERT_TRUE(pop && menu);
    // The lengths are given by hand, so nothing is rendered; 0.1 must come out with three
    // decimals.
    const std::string json = ClipManifest::ToJson({{pop, 0.1}, {menu, 38.4}}, "ogg");
    EXPECT_NE(json.find("\"pop\": {\"file\": \"pop.ogg\", \"role\": \"effect\", \"field\": \"sfxPop\", "
                        "\"seconds\": 0.100, \"operation\": \"Pop\"}"),
              std::string::npos);
    EXPECT_NE(json.find("\"music_menu\": {\"file\": \"music_menu.ogg\", \"role\": \"music\""),
              std::string::npos);
    // Not a full parse: equal counts of braces and no comma before a closing one catch the usual
    // slips in hand-built JSON.
    EXPECT_EQ(std::count(json.begin(), json.end(), '{'), std::count(json.begin(), json.end(), '}'));
    EXPECT_EQ(json.find(",\n  }"), std::string::npos);  // no trailing comma after the last clip
}
