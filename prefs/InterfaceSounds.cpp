/*
 * Loads one clip per sound when the component awakes and lets static callers play them through a
 * shared pointer to the current component. Awake sets that pointer and OnDestroy clears it, so
 * Play has no effect outside that span. A sound's enumerator value is also its slot in the clip
 * array.
 */
#include "prefs/InterfaceSounds.h"

#include <exception>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace catalogue {
namespace {

constexpr std::array AllSounds = {InterfaceSound::Tap, InterfaceSound::Open,
                                  InterfaceSound::Success};

// The component that plays, so that clips go with the scene, before the audio system closes.
InterfaceSounds*& Current() {
    static InterfaceSounds* current = nullptr;
    return current;
}

// Tap, Open and Success are 0, 1 and 2, matching the three slots of _clips; a new sound needs a
// larger array as well as entries in AllSounds and FileName.
std::size_t IndexOf(InterfaceSound sound) {
    return static_cast<std::size_t>(sound);
}

}  // namespace

std::string_view InterfaceSounds::FileName(InterfaceSound sound) {
    switch (sound) {
        case InterfaceSound::Tap:
            return "tap.wav";
        case InterfaceSound::Open:
            return "open.wav";
        case InterfaceSound::Success:
            return "success.wav";
    }
    return {};
}

void InterfaceSounds::Play(InterfaceSound sound) {
    if (InterfaceSounds* sounds = Current()) {
        if (const auto& clip = sounds->_clips[IndexOf(sound)]) {
            engine::AudioSystem::PlayOneShot(*clip);
        }
    }
}

std::shared_ptr<engine::AudioClip> InterfaceSounds::Clip(InterfaceSound sound) const {
    return _clips[IndexOf(sound)];
}

void InterfaceSounds::Awake() {
    const auto folder = engine::Paths::PackagedAssetsPath() / Folder;
    for (InterfaceSound sound : AllSounds) {
        // Each file has its own try, so one that fails leaves just its slot null, which Play
        // skips, and the others still load.
        try {
            _clips[IndexOf(sound)] = engine::AudioClip::Load(folder / FileName(sound));
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("interface sound stays silent: ") + error.what());
        }
    }
    Current() = this;
}

void InterfaceSounds::OnDestroy() {
    // If a later component has taken over, destroying the earlier one must not silence it.
    if (Current() == this) {
        Current() = nullptr;
    }
}

}  // namespace catalogue
