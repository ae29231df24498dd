/*
 * Assembles the notice in two levels: the ConnectionNotice component sits on a holder, and the
 * strip with its message and button is a child that can be switched off while the component stays
 * active. The component gets pointers to these parts, and the button calls back into it.
 */
#include "app/framework/views/ConnectionNoticeView.h"

#include "app/framework/ConnectionNotice.h"
#include "app/framework/views/BoxViewParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace catalogue {
namespace {
const engine::Color Strip = engine::Color::FromRgb(0x2B3140, 0.94f);
constexpr float Margin = 20.0f;
constexpr float ButtonWidth = 240.0f;
}  // namespace

ConnectionNotice& AddConnectionNotice(engine::UiFactory& ui, engine::GameObject& parent,
                                      const std::string& name) {
    engine::GameObject& holder = ui.Object(parent, name);
    auto& notice = *holder.AddComponent<ConnectionNotice>();

    engine::Image& strip = ui.Panel(holder, "Panel", Strip, 24.0f);
    engine::Stretch(strip.Transform());
    notice.panel = &strip.Object();

    engine::Text& message = ui.Label(strip.Object(), "Message", "", 30.0f, engine::Color::White(),
                                     engine::TextAnchor::MiddleLeft, engine::FontWeight::Bold);
    // The right inset is 240 + 1.5 * 20 = 270: the button, its margin of 20 and a gap of 10.
    engine::Stretch(message.Transform(), Margin, 0.0f, ButtonWidth + 1.5f * Margin, 0.0f);
    message.SetWordWrap(true);
    notice.message = &message;

    engine::Button& tryNow = LocalizedButton(ui, strip.Object(), "TryNowButton",
                                             ButtonStyle::Filled, "Try now", "Coba sekarang");
    engine::RectTransform& rect = tryNow.Transform();
    rect.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetPivot({1.0f, 0.5f});
    // The anchors span the strip's height, so -40 leaves 20 free above and below the button.
    rect.SetSizeDelta({ButtonWidth, -2.0f * Margin});
    rect.SetAnchoredPosition({-Margin, 0.0f});
    // The captured reference holds because the button is a descendant of the notice's own object.
    tryNow.OnClick.Subscribe([&notice] { notice.TryNow(); });
    notice.tryNowButton = &tryNow;

    notice.panel->SetActive(false);
    return notice;
}

}  // namespace catalogue
