/*
 * Mixes notes and noise into one double-precision buffer whose length is fixed at construction,
 * then turns it into float samples. Notes and bursts add to what the buffer already holds, so
 * sounds overlap freely and the mix may pass 1 until Finish scales it as a whole. Finish only
 * reads the buffer, so more sounds can be added afterwards and it can be called again.
 */
#include "tools/content/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/content/SeededRandom.h"

namespace content {

ToneSynth::ToneSynth(int sampleRate, float lengthSeconds)
    : _sampleRate(sampleRate),
      _samples(
          static_cast<std::size_t>(std::lround(lengthSeconds * static_cast<float>(sampleRate))),
          0.0) {}

void ToneSynth::AddNote(const Note& note) {
    const double rate = _sampleRate;
    const auto first = static_cast<std::size_t>(std::lround(note.startSeconds * rate));
    // Phase is accumulated so a glide stays continuous.
    std::vector<double> phases(note.partials.size(), 0.0);
    // A note that starts past the end adds nothing, and a longer one is cut at the end.
    for (std::size_t i = first; i < _samples.size(); ++i) {
        const double t = static_cast<double>(i - first) / rate;
        // With an attack of 0 the first test fails at t = 0, so the division is never reached.
        const double envelope = t < note.attackSeconds
                                    ? t / note.attackSeconds
                                    : std::exp(-(t - note.attackSeconds) / note.decaySeconds);
        // The decay passes 1e-4 about 9.2 decay times after the attack. The time test keeps the
        // note from ending on its first sample, where the attack ramp is still 0.
        if (envelope < 1e-4 && t > note.attackSeconds) {
            break;
        }
        double frequency = note.frequency;
        if (note.glideTo > 0.0f) {
            const double progress = std::min(1.0, t / note.decaySeconds);
            // Equal times give equal ratios: from 440 to 880 Hz, half the decay time gives 440 *
            // 2^0.5, about 622 Hz.
            frequency = note.frequency * std::pow(note.glideTo / note.frequency, progress);
        }
        double value = 0.0;
        for (std::size_t p = 0; p < note.partials.size(); ++p) {
            phases[p] += 2.0 * std::numbers::pi * frequency * note.partials[p].ratio / rate;
            value += note.partials[p].amplitude * std::sin(phases[p]);
        }
        _samples[i] += note.amplitude * envelope * value;
    }
}

void ToneSynth::AddNoiseBurst(float amplitude, float decaySeconds, std::uint64_t seed) {
    SeededRandom random(seed);
    double previous = 0.0;
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        const double t = static_cast<double>(i) / _sampleRate;
        const double envelope = std::exp(-t / decaySeconds);
        if (envelope < 1e-4) {
            break;
        }
        // A first difference tilts the noise towards the highs: a tick rather than a hiss.
        const double noise = random.Range(-1.0f, 1.0f);
        // Two values in -1..1 differ by up to 2, so the 0.5 brings the result back into -1..1.
        _samples[i] += amplitude * envelope * (noise - previous) * 0.5;
        previous = noise;
    }
}

std::vector<float> ToneSynth::Finish(float peak, float fadeSeconds) const {
    double loudest = 0.0;
    for (const double sample : _samples) {
        loudest = std::max(loudest, std::fabs(sample));
    }
    // A silent buffer gets gain 0 instead of a division by zero.
    const double gain = loudest > 0.0 ? peak / loudest : 0.0;
    const auto fade = static_cast<std::size_t>(std::lround(fadeSeconds * _sampleRate));
    std::vector<float> out(_samples.size());
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        const std::size_t left = _samples.size() - i;
        // With a fade of 100 samples the last one has left = 1 and gain 0.01. A fade of 0 never
        // enters the division.
        const double fadeGain = left < fade ? static_cast<double>(left) / fade : 1.0;
        out[i] = static_cast<float>(_samples[i] * gain * fadeGain);
    }
    return out;
}

}  // namespace content
