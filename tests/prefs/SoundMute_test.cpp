// The sound switch, its toggle, picture and text, and the tap sound.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "prefs/AudioMuteChanger.h"
#include "prefs/AudioToggleButton.h"
#include "prefs/InterfaceSounds.h"
#include "prefs/OnAudioMuteSpriteChanger.h"
#include "prefs/OnAudioMuteTextChanger.h"
#include "prefs/SoundPlayerOnTap.h"
#include "prefs/language/TextLocalization.h"
#include "tests/prefs/LanguageFixture.h"

namespace catalogue {
namespace {

using engine::SystemLanguage;

// Drives the process-wide AudioMuteChanger and records each value it raises. The switch and the
// global volume outlive a test, so TearDown has to undo what a test did to them.
class SoundMuteTest : public testing::LanguageFixture {
protected:
    // Making the switch reads and writes the preference store, so the base must have opened the
    // temporary file before Instance() is called here.
    void SetUp() override {
        LanguageFixture::SetUp();
        _recorder = AudioMuteChanger::Instance().OnVolumeChange.Subscribe(
            [this](bool isMute) { raised.push_back(isMute); });
    }
    void TearDown() override {
        // The recorder captures this fixture while the switch lives on, so a later change would
        // otherwise call into a destroyed object.
        AudioMuteChanger::Instance().OnVolumeChange.Unsubscribe(_recorder);
        // Destroyed before the audio shutdown, so that no audio source of the scene outlives the
        // system it plays on.
        _scene.reset();
        engine::AudioSystem::Shutdown();
        // The mute state is the volume itself; a muted test would leave the next one muted without
        // this.
        engine::AudioSystem::SetVolume(1.0f);
        engine::Input::Reset();
        LanguageFixture::TearDown();
    }

    // The stored "IsMute" as a fresh read of the file sees it; -1 when absent.
    int StoredMute() const {
        return engine::Prefs(PrefsFile()).GetInt(AudioMuteChanger::IsMuteKey, -1);
    }

    // Sets the switch as a previous run left it, then forgets what that raised.
    void StartMuted(bool isMute) {
        AudioMuteChanger::Instance().SetIsMute(isMute);
        raised.clear();
    }

    // A settings row: a toggle with its sound component, a picture and a localized text, started.
    void MakeIndicators() {
        // The components read the switch when they start, so a test sets the state it wants,
        // usually with StartMuted, before calling this.
        engine::GameObject& toggleObject = scene().CreateObject("toggle");
        toggle = toggleObject.AddComponent<engine::Toggle>();
        toggleObject.AddComponent<AudioToggleButton>();

        engine::GameObject& pictureObject = scene().CreateObject("picture");
        image = pictureObject.AddComponent<engine::Image>();
        auto* sprite = pictureObject.AddComponent<OnAudioMuteSpriteChanger>();
        sprite->volumeOn = on;
        sprite->volumeOff = off;

        engine::GameObject& textObject = scene().CreateObject("text");
        textObject.Transform().SetSizeDelta({400.0f, 50.0f});
        label = textObject.AddComponent<engine::Text>();
        textObject.AddComponent<TextLocalization>();
        auto* text = textObject.AddComponent<OnAudioMuteTextChanger>();
        text->volumeOn = {{SystemLanguage::English, "Sound on"},
                          {SystemLanguage::Indonesian, "Suara aktif"}};
        text->volumeOff = {{SystemLanguage::English, "Sound off"},
                           {SystemLanguage::Indonesian, "Suara mati"}};
        scene().RunStarts();
        // Drops whatever the setup raised, so raised holds just the changes a test makes
        // afterwards.
        raised.clear();
    }

    // Made on first use, and destroyed by TearDown ahead of the rest of the cleanup. Tests that
    // need no objects never create one.
    engine::Scene& scene() {
        if (!_scene) {
            _scene = std::make_unique<engine::Scene>();
        }
        return *_scene;
    }

    // The values of OnVolumeChange in the order raised; true means muted.
    std::vector<bool> raised;
    // Compared by pointer, so two empty sprites are enough to tell the pictures apart.
    const std::shared_ptr<engine::Sprite> on = std::make_shared<engine::Sprite>();
    const std::shared_ptr<engine::Sprite> off = std::make_shared<engine::Sprite>();
    // These three are owned by the scene: null until MakeIndicators runs, and invalid once the
    // scene or their objects are destroyed.
    engine::Toggle* toggle = nullptr;
    engine::Image* image = nullptr;
    engine::Text* label = nullptr;

private:
    std::unique_ptr<engine::Scene> _scene;
    engine::Event<bool>::Subscription _recorder;
};

// Just a stored 1 means muted. A stored 2 counts as sound on and is rewritten as 0, and an absent
// key becomes 0 as well.
TEST_F(SoundMuteTest, TheStoredChoiceIsAppliedWhenTheSwitchIsMade) {
    const struct {
        const char* name;
        std::optional<int> stored;
        bool muted;
    } cases[] = {
        {"first run", std::nullopt, false},
        {"stored 1", 1, true},
        {"stored 0", 0, false},
        {"stored 2", 2, false},
    };
    for (const auto& test : cases) {
        engine::Prefs& prefs = engine::Prefs::Instance();
        prefs.DeleteAll();
        if (test.stored) {
            prefs.SetInt(AudioMuteChanger::IsMuteKey, *test.stored);
        }
        // A volume that is neither 0 nor 1, so the value checked below must have been set by the
        // constructor.
        engine::AudioSystem::SetVolume(0.5f);
        // A local switch instead of Instance(), because the stored value is read at construction
        // and the shared one is made once per process.
        const AudioMuteChanger changer;
        EXPECT_EQ(changer.IsMute(), test.muted) << test.name;
        EXPECT_EQ(engine::AudioSystem::Volume(), test.muted ? 0.0f : 1.0f) << test.name;
        EXPECT_EQ(StoredMute(), test.muted ? 1 : 0) << test.name << ": the key is written back";
    }
}

TEST_F(SoundMuteTest, EveryWriteSetsTheVolumeAndRaisesEvenWithoutAChange) {
    AudioMuteChanger& changer = AudioMuteChanger::Instance();
    changer.SetIsMute(true);
    EXPECT_TRUE(changer.IsMute());
    EXPECT_EQ(engine::AudioSystem::Volume(), 0.0f);
    EXPECT_EQ(StoredMute(), 1);
    // The same value again: the file is not written a second time.
    const auto written = std::filesystem::last_write_time(PrefsFile()) - std::chrono::hours(1);
    std::filesystem::last_write_time(PrefsFile(), written);
    changer.SetIsMute(true);
    EXPECT_EQ(StoredMute(), 1);
    EXPECT_EQ(std::filesystem::last_write_time(PrefsFile()), written);
    changer.SetIsMute(false);
    EXPECT_FALSE(changer.IsMute());
    EXPECT_EQ(engine::AudioSystem::Volume(), 1.0f);
    EXPECT_EQ(StoredMute(), 0);
    // Three writes give three events: the repeated true skips the file but still reaches the
    // handlers.
    EXPECT_EQ(raised, (std::vector{true, true, false}));
}

// Neither step calls SetIsMute. IsMute is worked out from the volume at the time of the call: 0 is
// muted, 0.3 is not.
TEST_F(SoundMuteTest, TheStateLivesInTheGlobalVolume) {
    engine::AudioSystem::SetVolume(0.0f);
    EXPECT_TRUE(AudioMuteChanger::Instance().IsMute());
    engine::AudioSystem::SetVolume(0.3f);
    EXPECT_FALSE(AudioMuteChanger::Instance().IsMute());
}

// The language and the mute state are set before the components exist, so they have to read both
// at the start instead of waiting for a change. A toggle that is on means muted.
TEST_F(SoundMuteTest, IndicatorsStartFromAMutedSwitch) {
    NowLanguage::Instance().SetLanguage(SystemLanguage::Indonesian);
    StartMuted(true);
    MakeIndicators();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(image->GetSprite(), off);
    EXPECT_EQ(label->GetText(), "Suara mati");
    EXPECT_TRUE(raised.empty()) << "showing the state writes nothing";
}

// The indicators are not touched directly; one SetIsMute reaches all three through OnVolumeChange.
TEST_F(SoundMuteTest, IndicatorsFollowTheSwitch) {
    StartMuted(false);
    MakeIndicators();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(image->GetSprite(), on);
    EXPECT_EQ(label->GetText(), "Sound on");
    AudioMuteChanger::Instance().SetIsMute(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(image->GetSprite(), off);
    EXPECT_EQ(label->GetText(), "Sound off");
}

// A flip sets the switch, whose event sets the toggle again to the value it already has. That echo
// must stop there: two flips leave exactly two events, true and then false.
TEST_F(SoundMuteTest, FlippingTheToggleTwiceReturnsToTheFirstStateAndStoresEachTime) {
    StartMuted(false);
    MakeIndicators();
    toggle->SetIsOn(true);
    EXPECT_TRUE(AudioMuteChanger::Instance().IsMute());
    EXPECT_EQ(StoredMute(), 1);
    EXPECT_EQ(image->GetSprite(), off);
    toggle->SetIsOn(false);
    EXPECT_FALSE(AudioMuteChanger::Instance().IsMute());
    EXPECT_EQ(StoredMute(), 0);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(raised, (std::vector{true, false})) << "the toggle's echo writes nothing more";
}

// The mute state stays the same throughout, so the label changes by the language event alone.
TEST_F(SoundMuteTest, ALanguageChangeReshowsTheMuteTextInTheNewLanguage) {
    StartMuted(true);
    MakeIndicators();
    NowLanguage::Instance().SetLanguage(SystemLanguage::Indonesian);
    EXPECT_EQ(label->GetText(), "Suara mati");
    NowLanguage::Instance().SetLanguage(SystemLanguage::English);
    EXPECT_EQ(label->GetText(), "Sound off");
}

TEST_F(SoundMuteTest, DestroyedIndicatorsLeaveNoHandlerOnTheSwitch) {
    // The count is taken after SetUp and so includes the recorder; the toggle, the picture and the
    // text add one handler each.
    const std::size_t before = AudioMuteChanger::Instance().OnVolumeChange.Count();
    MakeIndicators();
    EXPECT_EQ(AudioMuteChanger::Instance().OnVolumeChange.Count(), before + 3);
    for (const char* name : {"toggle", "picture", "text"}) {
        scene().Destroy(*scene().Find(name));
    }
    // Destroy leaves the objects in place until this call, so the handlers are counted after it.
    scene().FlushDestroyed();
    EXPECT_EQ(AudioMuteChanger::Instance().OnVolumeChange.Count(), before);
    // Raises the event once more with the components gone: a handler left behind would run on a
    // destroyed object.
    AudioMuteChanger::Instance().SetIsMute(true);
}

// Adds working audio to the sound tests, so they can count the channels that are playing.
class TapSoundTest : public SoundMuteTest {
protected:
    void SetUp() override {
        SoundMuteTest::SetUp();
        // Has to follow the base SetUp, which puts the earlier assets path back before it returns.
        // The interface sounds are loaded from this folder.
        engine::Paths::SetPackagedAssetsPath(CATALOGUE_SOURCE_ASSETS_DIR);
        engine::AudioSystem::Initialize();
        ASSERT_FALSE(engine::AudioSystem::IsSilent()) << "tests run on SDL's dummy audio driver";
    }

    SoundPlayerOnTap& MakePlayer() {
        engine::GameObject& object = scene().CreateObject("tap");
        // Added before the player, which looks for its audio source as soon as it is added; the
        // other order would be reported as an error.
        object.AddComponent<engine::AudioSource>();
        auto* player = object.AddComponent<SoundPlayerOnTap>();
        // The longest shipped sound, so that it is still playing when a test counts channels.
        player->sound = sounds().Clip(InterfaceSound::Success);
        scene().RunStarts();
        return *player;
    }

    // Made on first use, so a test that never calls this runs without interface sounds.
    InterfaceSounds& sounds() {
        if (!_sounds) {
            _sounds = scene().CreateObject("sounds").AddComponent<InterfaceSounds>();
        }
        return *_sounds;
    }

    // One frame in which the pointer goes down (or not).
    void Frame(bool press) {
        // Starts the input of a new frame, so a press from an earlier frame is no longer new. It
        // must come before the press, and the update after it.
        engine::Input::BeginFrame();
        if (press) {
            engine::Input::PressPointer({10.0f, 10.0f});
        }
        scene().RunUpdate();
    }

private:
    InterfaceSounds* _sounds = nullptr;
};

// The store is emptied while the volume stays at 0, so the 1 found afterwards was written when the
// player was made, from the current volume. That write raises one event.
TEST_F(TapSoundTest, MakingThePlayerWritesTheCurrentStateBack) {
    engine::AudioSystem::SetVolume(0.0f);
    engine::Prefs::Instance().DeleteAll();
    MakePlayer();
    EXPECT_EQ(StoredMute(), 1);
    EXPECT_EQ(raised, std::vector{true});
}

// The clip is long enough to be still playing at the end, so a second start would show as a count
// of 2.
TEST_F(TapSoundTest, EveryTouchPlaysTheSoundOnce) {
    MakePlayer();
    Frame(false);
    EXPECT_EQ(engine::AudioSystem::PlayingCount(), 0);
    Frame(true);
    EXPECT_EQ(engine::AudioSystem::PlayingCount(), 1);
    engine::Input::ReleasePointer({10.0f, 10.0f});
    Frame(false);
    EXPECT_EQ(engine::AudioSystem::PlayingCount(), 1) << "holding or lifting plays nothing";
}

// Muting does not stop the playback: a channel is taken as usual, and the silence comes from the
// global volume.
TEST_F(TapSoundTest, AMutedTapPlaysAtVolumeZero) {
    StartMuted(true);
    MakePlayer();
    Frame(true);
    EXPECT_EQ(engine::AudioSystem::PlayingCount(), 1);
    EXPECT_EQ(engine::AudioSystem::Volume(), 0.0f);
}

TEST_F(TapSoundTest, APlayerWithoutAnAudioSourceIsReported) {
    // No starts are run here: the missing source is reported while the component is being added.
    scene().CreateObject("tap").AddComponent<SoundPlayerOnTap>();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("no audio source"), std::string::npos) << reported[0];
}

TEST_F(TapSoundTest, TheShippedInterfaceSoundsDecodeAndPlay) {
    for (InterfaceSound sound :
         {InterfaceSound::Tap, InterfaceSound::Open, InterfaceSound::Success}) {
        const auto clip = sounds().Clip(sound);
        ASSERT_NE(clip, nullptr) << InterfaceSounds::FileName(sound);
        EXPECT_NE(clip->Chunk(), nullptr) << InterfaceSounds::FileName(sound);
    }
    // Two calls in a row take two channels, so a sound does not cut off an earlier one of the same
    // kind.
    InterfaceSounds::Play(InterfaceSound::Success);
    InterfaceSounds::Play(InterfaceSound::Success);
    EXPECT_EQ(engine::AudioSystem::PlayingCount(), 2);
}

// Nothing in this test calls sounds(), so Play finds no InterfaceSounds and has to return quietly.
TEST_F(TapSoundTest, PlayingWithoutInterfaceSoundsDoesNothing) {
    InterfaceSounds::Play(InterfaceSound::Open);
    EXPECT_EQ(engine::AudioSystem::PlayingCount(), 0);
}

}  // namespace
}  // namespace catalogue
