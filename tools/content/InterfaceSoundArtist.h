#pragma once
// Makes the app's interface sounds: "tap.wav" (a soft tick for every touch), "open.wav" (two
// rising notes when a page opens) and "success.wav" (a bright major arpeggio). 44.1 kHz, 16-bit
// mono. Throws std::runtime_error naming a file that cannot be written.

#include <filesystem>

namespace content {

class InterfaceSoundArtist {
public:
    static void WriteAll(const std::filesystem::path& folder);
};

}  // namespace content
