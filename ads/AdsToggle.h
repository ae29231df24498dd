#pragma once
// One row of the consent page: a network's name, its switch for personalised ads and a button
// that opens the network's privacy policy in the browser. Main thread only.

#include "ads/AdsMediator.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace catalogue {

class AdsController;
class BaseAdController;

class AdsToggle : public engine::Component {
public:
    // Scene data.
    engine::Toggle* toggle = nullptr;
    engine::Text* mediatorText = nullptr;
    engine::Button* privacyPolicyButton = nullptr;

    AdsMediator Mediator = AdsMediator::Admob;
    catalogue::AdsController* AdsController = nullptr;

    // The switch shows the network's current choice, the label its name.
    void Initialize();
    // Stores the switch's state as the network's choice.
    void ApplyToggleStateToAds();
    // Opens the network's privacy-policy address; nothing else changes.
    void OpenPrivacyPolicyLink();
    // Throws std::invalid_argument for a value that names no network.
    BaseAdController& GetMediator() const;

protected:
    void Awake() override;
};

}  // namespace catalogue
