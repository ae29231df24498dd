/*
 * Runs the audio system against SDL drivers chosen through the SDL_AUDIODRIVER environment
 * variable, so that no real sound device is needed. An AudioDriver has to exist before Initialize
 * is called, since SDL reads the variable when audio starts. The tests write their own small WAV
 * file and cover playing, damaged files, running without a device and the volume range. Volume is
 * shared static state, so it is put back to 1 after use.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Selects an SDL audio driver for one test and shuts the audio system down afterwards.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // The value is copied into a string because a later setenv may overwrite the memory that
        // getenv points to.
        if (const char* previous = std::getenv("SDL_AUDIODRIVER")) {
            _previous = previous;
        }
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        AudioSystem::Shutdown();
        AudioSystem::SetVolume(1.0f);
        if (_previous) {
            setenv("SDL_AUDIODRIVER", _previous->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    // Empty when the variable was not set before, in which case the destructor removes it instead
    // of setting it to an empty text.
    std::optional<std::string> _previous;
};

// Puts the lowest byte first whatever the byte order of the machine: 8000 is 0x1F40 and becomes 40
// 1F 00 00 in four bytes.
void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A tenth of a second of a 440 Hz tone, 16-bit mono PCM.
std::filesystem::path WriteTone(const std::filesystem::path& path) {
    constexpr std::uint32_t rate = 8000;
    constexpr std::uint32_t samples = rate / 10;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out the first eight bytes of the file: 36 bytes of header and 800 * 2
    // of samples give 1636.
    WriteLittleEndian(out, 36 + samples * 2, 4);
    out << "WAVEfmt ";
    WriteLittleEndian(out, 16, 4);
    WriteLittleEndian(out, 1, 2);  // PCM
    WriteLittleEndian(out, 1, 2);  // mono
    WriteLittleEndian(out, rate, 4);
    WriteLittleEndian(out, rate * 2, 4);
    WriteLittleEndian(out, 2, 2);
    WriteLittleEndian(out, 16, 2);
    out << "data";
    WriteLittleEndian(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double wave = std::sin(2.0 * 3.14159265 * 440.0 * i / rate);
        // The step through int16_t gives negative samples their two's complement bits. Converting
        // a negative double straight to an unsigned type is undefined.
        WriteLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(wave * 8000)),
                          2);
    }
    return path;
}

class AudioSystemTest : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("audio_test_" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(AudioSystemTest, PlaysOnTheDummyDevice) {
    // Declared before the clip, so it is destroyed after it and Shutdown runs once the clip is
    // released.
    const AudioDriver driver("dummy");
    AudioSystem::Initialize();
    ASSERT_FALSE(AudioSystem::IsSilent());
    const auto clip = AudioClip::Load(WriteTone(folder / "tap.wav"));
    ASSERT_NE(clip->Chunk(), nullptr);
    for (int i = 0; i < 20; ++i) {  // more than there are channels
        AudioSystem::PlayOneShot(*clip, 0.5f);
    }
    AudioSystem::SetVolume(0.0f);
    EXPECT_EQ(AudioSystem::Volume(), 0.0f);
}

TEST_F(AudioSystemTest, DamagedSoundThrowsNamingTheFile) {
    const AudioDriver driver("dummy");
    AudioSystem::Initialize();
    ASSERT_FALSE(AudioSystem::IsSilent());
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(folder / "noise.wav") << "not a sound";
    for (const char* name : {"noise.wav", "missing.ogg"}) {
        try {
            AudioClip::Load(folder / name);
            ADD_FAILURE() << name << " loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
}

TEST_F(AudioSystemTest, RunsSilentWhenNoDeviceOpensAndLogsOnce) {
    const AudioDriver driver("no-such-driver");
    int warnings = 0;
    const int listener = Log::AddListener([&](LogLevel level, const std::string&) {
        warnings += level == LogLevel::Warning ? 1 : 0;
    });
    AudioSystem::Initialize();
    Log::RemoveListener(listener);
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(AudioSystem::IsSilent());

    const auto clip = AudioClip::Load(WriteTone(folder / "tap.wav"));
    // Loading still succeeds without a device, but the clip carries no chunk, and PlayOneShot has
    // to accept such a clip.
    EXPECT_EQ(clip->Chunk(), nullptr);
    AudioSystem::PlayOneShot(*clip);
    AudioSystem::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(AudioSystem::Volume(), 0.25f);
}

TEST(AudioSystemVolume, ClampsToUnitRange) {
    // NaN needs its own case because each comparison with it is false, so a plain clamp would let
    // it through.
    const struct {
        float given;
        float kept;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f},
                 {1.0f, 1.0f},  {3.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        AudioSystem::SetVolume(c.given);
        EXPECT_EQ(AudioSystem::Volume(), c.kept) << c.given;
    }
    AudioSystem::SetVolume(1.0f);
}

}  // namespace
}  // namespace engine
