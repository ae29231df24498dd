#pragma once
// A full-screen test ad drawn with the engine's widgets: the creative's picture, icon, texts and
// call-to-action, a "Test Ad" badge, and a close button (after a delay for interstitials; at once
// for rewarded videos, which also show their countdown and progress). Counts on the unscaled
// clock, since an interstitial stops the app's time. Main thread only.

#include "ads/sdk/FullScreenAd.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Scene;
class Text;
class Button;
class RectTransform;
}  // namespace engine

namespace sdk {

class FullScreenAdView : public engine::Component {
public:
    // Builds the view under `parent`, stretched over it.
    static FullScreenAdView& Build(engine::Scene& scene, engine::GameObject& parent,
                                   FullScreenAd ad);

    bool IsClosable() const { return _closable; }
    bool IsRewardEarned() const { return _rewardEarned; }
    // What the close button and the back key do: closes the ad when its close button is shown.
    void RequestClose();
    // The back key before an interstitial can be closed: a hint says in how many seconds it can.
    void ShowCloseHint();
    bool IsCloseHintShown() const;

protected:
    void Update() override;

private:
    void ShowCloseButton();
    void EarnReward();

    FullScreenAd _ad;
    float _elapsed = 0.0f;
    bool _closable = false;
    bool _rewardEarned = false;
    bool _closed = false;
    engine::Button* _closeButton = nullptr;
    engine::Text* _countdown = nullptr;
    engine::Text* _closeHint = nullptr;
    float _closeHintLeft = 0.0f;
    engine::Text* _rewardStatus = nullptr;
    engine::RectTransform* _progressFill = nullptr;
    engine::RectTransform* _picture = nullptr;
};

}  // namespace sdk
