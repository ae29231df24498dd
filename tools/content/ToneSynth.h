#pragma once
// A tiny additive synthesiser for interface sounds: notes are sine partials under a short attack
// and an exponential decay, with an optional pitch glide; a seeded noise burst gives a click its
// edge. Everything is computed from the parameters alone, so a rebuild gives the same samples.

#include <cstdint>
#include <vector>

namespace content {

struct Partial {
    float ratio = 1.0f;      // of the note's frequency
    float amplitude = 1.0f;  // relative to the note's
};

struct Note {
    float startSeconds = 0.0f;
    float frequency = 440.0f;
    // The pitch glides exponentially to this frequency over the decay time; 0 keeps it.
    float glideTo = 0.0f;
    float amplitude = 0.5f;
    float attackSeconds = 0.005f;
    // Time for the level to fall to 1/e after the attack.
    float decaySeconds = 0.1f;
    std::vector<Partial> partials{{1.0f, 1.0f}};
};

class ToneSynth {
public:
    ToneSynth(int sampleRate, float lengthSeconds);

    void AddNote(const Note& note);
    // White noise under a decay of `decaySeconds`, from the start.
    void AddNoiseBurst(float amplitude, float decaySeconds, std::uint64_t seed);
    // Scales the peak to `peak` and fades the last `fadeSeconds` out, so the end never clicks.
    std::vector<float> Finish(float peak, float fadeSeconds) const;

    int SampleRate() const { return _sampleRate; }

private:
    int _sampleRate;
    std::vector<double> _samples;
};

}  // namespace content
