/*
 * Synthesises three short sounds in code and saves them as WAV files. Each sound function fills a
 * ToneSynth of fixed length with notes and returns the samples from Finish, and Write encodes
 * those samples and puts them on disk. The noise in Tap has a fixed seed, and the other inputs are
 * constants.
 */
#include "tools/content/InterfaceSoundArtist.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "tools/content/SeededRandom.h"
#include "tools/content/ToneSynth.h"
#include "tools/content/WaveFile.h"

namespace content {
namespace {

// Shared by the synths and the WAV encoder; if the two rates differed, the sounds would play at
// the wrong speed and pitch.
constexpr int SampleRate = 44100;

// A soft marimba-like timbre: the octave and the twelfth, quickly quieter.
const std::vector<Partial> Mellow = {{1.0f, 1.0f}, {2.0f, 0.25f}, {3.0f, 0.08f}};
// A small bell: slightly inharmonic upper partials ring on.
const std::vector<Partial> Bell = {{1.0f, 1.0f}, {2.01f, 0.35f}, {3.98f, 0.12f}};

std::vector<float> Tap() {
    ToneSynth synth(SampleRate, 0.05f);
    synth.AddNote({.frequency = 1900.0f,
                   .glideTo = 1100.0f,
                   .amplitude = 0.6f,
                   .attackSeconds = 0.0008f,
                   .decaySeconds = 0.009f,
                   .partials = {{1.0f, 1.0f}}});
    // Hashing a fixed name gives the burst the same seed on every run.
    synth.AddNoiseBurst(0.25f, 0.002f, SeededRandom::HashOf("sounds/tap"));
    return synth.Finish(0.55f, 0.005f);
}

std::vector<float> Open() {
    ToneSynth synth(SampleRate, 0.26f);
    synth.AddNote({.startSeconds = 0.0f,
                   .frequency = 659.26f,  // E5
                   .amplitude = 0.5f,
                   .attackSeconds = 0.004f,
                   .decaySeconds = 0.05f,
                   .partials = Mellow});
    // Starts 0.07 s into the 0.26 s buffer, a fifth above the first note: 987.77 / 659.26 is about
    // 1.5.
    synth.AddNote({.startSeconds = 0.07f,
                   .frequency = 987.77f,  // B5
                   .amplitude = 0.5f,
                   .attackSeconds = 0.004f,
                   .decaySeconds = 0.06f,
                   .partials = Mellow});
    return synth.Finish(0.5f, 0.02f);
}

std::vector<float> Success() {
    ToneSynth synth(SampleRate, 0.75f);
    const float notes[] = {523.25f, 659.26f, 783.99f, 1046.5f};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        // The notes start at 0, 0.085, 0.17 and 0.255 s. The last one is louder and has twice the
        // decay time, which the 0.75 s buffer leaves room for.
        synth.AddNote({.startSeconds = 0.085f * static_cast<float>(i),
                       .frequency = notes[i],
                       .amplitude = i == 3 ? 0.55f : 0.4f,
                       .attackSeconds = 0.005f,
                       .decaySeconds = i == 3 ? 0.22f : 0.11f,
                       .partials = Bell});
    }
    return synth.Finish(0.5f, 0.05f);
}

void Write(const std::filesystem::path& path, const std::vector<float>& samples) {
    const auto bytes = WaveFile::Pcm16Mono(samples, SampleRate);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing before the test flushes buffered bytes, so a full disk is noticed. A failed open
    // also ends here, because the stream stays in its failed state.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

void InterfaceSoundArtist::WriteAll(const std::filesystem::path& folder) {
    // An output stream does not create folders, so this must come before the writes; an existing
    // folder is fine.
    std::filesystem::create_directories(folder);
    Write(folder / "tap.wav", Tap());
    Write(folder / "open.wav", Open());
    Write(folder / "success.wav", Success());
}

}  // namespace content
