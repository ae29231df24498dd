#pragma once
// The app's short interface sounds, loaded from the packaged "sounds" folder while the component
// lives: a tap, a page opening and a success. Pages play them with one call,
//   InterfaceSounds::Play(InterfaceSound::Open);
// which does nothing when the scene has no InterfaceSounds (a test scene). They play at the global
// volume, so the sound switch silences them. Main thread only.

#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace catalogue {

enum class InterfaceSound { Tap, Open, Success };

class InterfaceSounds : public engine::Component {
public:
    static constexpr const char* Folder = "sounds";
    // "tap.wav", "open.wav", "success.wav".
    static std::string_view FileName(InterfaceSound sound);

    // Plays through the live InterfaceSounds, if there is one.
    static void Play(InterfaceSound sound);

    // None when the file could not be loaded (that is logged once, when loading).
    std::shared_ptr<engine::AudioClip> Clip(InterfaceSound sound) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::array<std::shared_ptr<engine::AudioClip>, 3> _clips;
};

}  // namespace catalogue
