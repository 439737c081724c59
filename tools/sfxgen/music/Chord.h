#pragma once
#include <string_view>
#include <vector>

namespace sfx {

/// A major or minor triad held for a number of beats.
class Chord {
public:
    Chord(int rootPitchClass, bool minor, double beats);
    /// Reads a progression such as "C:4 Am:4 F:2 G:2" (name, then beats).
    static std::vector<Chord> ParseProgression(std::string_view text);
    static Chord Parse(std::string_view name, double beats);

    /// Chord tone by index (0 root, 1 third, 2 fifth, 3 octave, 4 tenth, 5 twelfth) with the
    /// root placed at or just above `lowestMidi`.
    int Tone(int index, int lowestMidi) const;
    double Beats() const { return m_beats; }
    bool Minor() const { return m_minor; }

private:
    int m_root;
    bool m_minor;
    double m_beats;
};

}  // namespace sfx
