/*
 * Plays each note of each part through the part's instrument, places it on a time line in seconds
 * and mixes the results down. The loop path fills a dry mix and an echo send, wraps both to the
 * loop length, adds the echo to the dry mix, then centres and scales the sum. The mono path needs
 * just the dry mix and adds its two sides together.
 */
#include "Arrangement.h"

#include <algorithm>

#include "../dsp/LoopFolder.h"
#include "../dsp/Normalizer.h"

namespace sfx {

namespace {

void MatchLength(StereoSignal& a, std::size_t atLeast) { a.Resize(std::max(a.Size(), atLeast)); }

void RemoveMean(Signal& s) {
    const auto mean = static_cast<float>(s.Mean());
    for (std::size_t i = 0; i < s.Size(); ++i) s[i] -= mean;  // a constant shift keeps the loop seamless
}

}  // namespace

void Arrangement::MixPart(const Part& part, StereoSignal& dry, StereoSignal& send) const {
    const double spb = SecondsPerBeat();
    for (const NoteEvent& note : part.notes) {
        const Signal voice = part.instrument->Play(note, spb);
        dry.MixIn(voice, note.beat * spb, part.gain, part.pan);
        if (part.echoSend > 0.0f) send.MixIn(voice, note.beat * spb, part.gain * part.echoSend, part.pan);
    }
}

StereoSignal Arrangement::RenderLoop(double loopBeats, const EchoParams& echo, double peakDb) const {
    const std::size_t loopFrames = Signal::FramesOf(loopBeats * SecondsPerBeat());
    StereoSignal dry(loopFrames);
    StereoSignal send(loopFrames);
    for (const Part& part : m_parts) MixPart(part, dry, send);
    MatchLength(dry, loopFrames);
    MatchLength(send, loopFrames);
    // Folding comes before the echo, so a tail that crosses the loop end also feeds the echo at
    // the start.
    LoopFolder::Fold(dry, loopFrames);
    LoopFolder::Fold(send, loopFrames);
    const StereoSignal wet = StereoEcho::WetLoop(send, echo);
    dry.left.MixIn(wet.left, 0.0);
    dry.right.MixIn(wet.right, 0.0);
    RemoveMean(dry.left);
    RemoveMean(dry.right);
    // The level is set last because the echo and the mean shift both change the peak.
    Normalizer::NormalizePeak(dry, peakDb);
    return dry;
}

Signal Arrangement::RenderMono() const {
    StereoSignal dry;
    StereoSignal send;
    for (const Part& part : m_parts) MixPart(part, dry, send);
    Signal mono = dry.left;
    mono.MixIn(dry.right, 0.0);
    return mono;
}

}  // namespace sfx
