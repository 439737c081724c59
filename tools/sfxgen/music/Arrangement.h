#pragma once
#include <memory>
#include <vector>

#include "../dsp/StereoEcho.h"
#include "../dsp/StereoSignal.h"
#include "Instrument.h"
#include "NoteEvent.h"

namespace sfx {

struct Part {
    std::shared_ptr<const Instrument> instrument;
    std::vector<NoteEvent> notes;
    float gain = 1.0f;
    float pan = 0.0f;       ///< -1 left .. +1 right
    float echoSend = 0.0f;  ///< share sent to the echo
};

/// A set of parts at one tempo, mixed either as a seamless loop (music) or once through
/// in mono (jingles).
class Arrangement {
public:
    explicit Arrangement(double bpm) : m_bpm(bpm) {}

    void Add(Part part) { m_parts.push_back(std::move(part)); }
    double SecondsPerBeat() const { return 60.0 / m_bpm; }

    /// One turn of a loop `loopBeats` long: tails and echoes that pass the end are folded onto
    /// the start, DC removed and the peak set to `peakDb`.
    StereoSignal RenderLoop(double loopBeats, const EchoParams& echo, double peakDb) const;
    /// All parts in mono, tails kept, unnormalized.
    Signal RenderMono() const;

private:
    void MixPart(const Part& part, StereoSignal& dry, StereoSignal& send) const;

    double m_bpm;
    std::vector<Part> m_parts;
};

}  // namespace sfx
