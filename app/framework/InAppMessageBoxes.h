#pragma once
// The app's own message boxes for messages from below the pages (the preparation and the
// hand-over of an add-on file, links that no browser took): a scene component that the shell adds
// and that installs itself as the MessageBoxPresenter while it lives. Each message becomes a
// MessageBox pushed on the main page stack; a message that arrives while a full-screen ad is up
// waits until the ad has closed, so the ad's close tap is never taken by a box. Main thread only.

#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "loading/MessageBoxPresenter.h"

namespace catalogue {

class InAppMessageBoxes : public engine::Component, public MessageBoxPresenter {
public:
    void Show(const std::vector<LocalizedString>& title,
              const std::vector<LocalizedString>& text) override;

    // Messages waiting for a full-screen ad to close.
    std::size_t WaitingCount() const { return _waiting.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Message {
        std::vector<LocalizedString> title;
        std::vector<LocalizedString> text;
        bool operator==(const Message&) const = default;
    };

    static bool IsFullScreenAdUp();
    static void Present(const Message& message);

    std::deque<Message> _waiting;
};

}  // namespace catalogue
