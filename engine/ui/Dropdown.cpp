/*
 * Builds a pop-up list from the stored options and turns a tap on an item into the new value. Show
 * creates the blocker and the list afresh as two separate root objects, from the options and style
 * of that moment, and Hide discards both. An item's click runs Hide and then SetValue, which
 * updates the caption before raising its event. The `_list` reference doubles as the open state,
 * so the arrow is turned only after that reference has been set or cleared.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// Corner radius of the panel sprite; the image's border scale turns it into the style's radius.
constexpr int panelSpriteRadius = 32;

// Both anchors sit on the parent's bottom-left corner, so the size delta is the full size and the
// position is measured from that corner.
void PlaceAt(RectTransform& rect, Vector2 pivot, Vector2 position, Vector2 size) {
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

// The anchors span the parent, so the size delta is what is taken off the parent's size. Insets of
// 120 and 16 make the width 136 less and move the centre right by 52, which leaves exactly those
// gaps.
void StretchWithInsets(RectTransform& rect, float left, float right) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({-(left + right), 0.0f});
    rect.SetAnchoredPosition({(left - right) * 0.5f, 0.0f});
}
}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    std::vector<Option> options;
    options.reserve(texts.size());
    for (const std::string& text : texts) {
        options.push_back({text, nullptr});
    }
    AddOptions(std::move(options));
}

void Dropdown::AddOptions(std::vector<Option> options) {
    // An open list holds items only for the options it was built from, so it is closed before they
    // change. Appending keeps the current value pointing at the same option.
    Hide();
    _options.insert(_options.end(), std::make_move_iterator(options.begin()),
                    std::make_move_iterator(options.end()));
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    Hide();
    _options.clear();
    _value = -1;
    RefreshShownValue();
}

void Dropdown::SetValue(int value, Notify notify) {
    // With three options, 7 becomes 2 and -5 becomes -1; with no options the upper bound is itself
    // -1, so the result is always -1.
    value = std::clamp(value, -1, static_cast<int>(_options.size()) - 1);
    if (value == _value) {
        return;
    }
    _value = value;
    RefreshShownValue();
    if (notify == Notify::Yes) {
        OnValueChanged.Raise(_value);
    }
}

void Dropdown::RefreshShownValue() {
    const Option* chosen =
        _value >= 0 && _value < static_cast<int>(_options.size()) ? &_options[_value] : nullptr;
    if (Text* caption = _captionText.Get()) {
        caption->SetText(chosen ? chosen->text : std::string{});
    }
    if (Image* image = _captionImage.Get()) {
        image->SetSprite(chosen ? chosen->image : nullptr);
        image->SetEnabled(chosen && chosen->image);
    }
    if (Graphic* placeholder = _placeholder.Get()) {
        placeholder->SetEnabled(!chosen);
    }
}

void Dropdown::SetCaptionText(Text* caption) {
    _captionText = caption;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    _captionImage = image;
    RefreshShownValue();
}

void Dropdown::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    RefreshShownValue();
}

void Dropdown::SetArrow(RectTransform* arrow) {
    _arrow = arrow != nullptr ? &arrow->Object() : nullptr;
    if (arrow != nullptr) {
        // It turns about its centre, staying where it is.
        const Vector2 pivot = arrow->Pivot();
        const Vector2 size = arrow->GetRect().Size();
        arrow->SetPivot({0.5f, 0.5f});
        // The anchored position locates the pivot, so it must move along with it: a 40 by 40 arrow
        // with its pivot at (0, 0) shifts by (20, 20).
        arrow->SetAnchoredPosition(arrow->AnchoredPosition() +
                                   Vector2{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
    }
    ShowArrow();
}

void Dropdown::ShowArrow() {
    if (GameObject* arrow = _arrow.Get()) {
        arrow->Transform().SetLocalRotation(IsExpanded() ? 180.0f : 0.0f);
    }
}

float Dropdown::ListHeight() const {
    return static_cast<float>(_options.size()) * _style.itemHeight + 2.0f * _style.padding;
}

void Dropdown::AddShadowAndFrame(GameObject& list, const Rect& panel) {
    auto layer = [&](const char* name, float grow, float down, Color color) {
        GameObject& object = GetScene().CreateObject(name, &list);
        auto* image = object.AddComponent<Image>();
        image->SetSprite(SpriteFactory::RoundedRect(panelSpriteRadius));
        image->SetType(ImageType::Sliced);
        // The radius grows with the layer so that the corners stay parallel to the panel's: radius
        // 24 grown by 2 gives a scale of 26 / 32.
        image->SetBorderScale((_style.cornerRadius + grow) / static_cast<float>(panelSpriteRadius));
        image->SetColor(color);
        // Taps on the shade or the frame fall through to the blocker and so close the list.
        image->SetRaycastTarget(false);
        PlaceAt(object.Transform(), {0.0f, 0.0f}, {panel.x - grow, panel.y - grow - down},
                {panel.width + 2.0f * grow, panel.height + 2.0f * grow});
    };
    // A few widening layers of thinning shade read as a soft shadow.
    constexpr int ShadowLayers = 3;
    // The widest layer comes first, so the narrower ones draw over it. With a frame of 2 and a
    // spread of 12 the layers grow by 14, 10 and 6, each with a third of the shadow's alpha, and
    // the shade deepens towards the panel.
    for (int i = ShadowLayers; i >= 1; --i) {
        const float share = static_cast<float>(i) / ShadowLayers;
        layer("Shadow", _style.frameWidth + _style.shadowSpread * share, _style.shadowOffset,
              _style.shadow.WithAlpha(_style.shadow.a / ShadowLayers));
    }
    if (_style.frameWidth > 0.0f) {
        layer("Frame", _style.frameWidth, 0.0f, _style.frame);
    }
}

void Dropdown::OnPointerClick(PointerEventData& /*data*/) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        Show();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list lives outside this object's subtree, so disabling the dropdown would not take it
    // off the screen.
    Hide();
}

GameObject& Dropdown::CreateOverlayRoot(const std::string& name, int sortingOrder) {
    GameObject& root = GetScene().CreateObject(Object().Name() + " " + name);
    root.AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    return root;
}

void Dropdown::Show() {
    if (IsExpanded() || _options.empty() || !IsActiveAndEnabled()) {
        return;
    }
    GameObject& blocker = CreateOverlayRoot("Blocker", _style.sortingOrder - 1);
    // Fully transparent, but still a graphic that takes touches, which the button needs to be
    // tapped.
    blocker.AddComponent<Image>()->SetColor(Color::Clear());
    // The blocker is not a child of the dropdown and may outlive it, so the handler holds it
    // weakly.
    WeakRef<Dropdown> self(this);
    blocker.AddComponent<Button>()->OnClick.Subscribe([self] {
        if (Dropdown* dropdown = self.Get()) {
            dropdown->Hide();
        }
    });
    _blocker = &blocker;

    GameObject& list = CreateOverlayRoot("List", _style.sortingOrder);
    _list = &list;
    // Below the dropdown when it fits on the screen, otherwise above it.
    const Rect own = Transform().WorldRect();
    const float height = ListHeight();
    // Y grows upwards from the screen's bottom edge. Three items of 120 with padding 16 make a
    // height of 392; with a frame of 2, a dropdown whose bottom is at 500 leaves 106 and opens
    // below, while one at 300 would reach -94 and opens above.
    const bool fitsBelow = own.y - height - _style.frameWidth >= 0.0f;
    _listBelow = fitsBelow;
    const float bottom =
        fitsBelow ? own.y - height - _style.frameWidth : own.y + own.height + _style.frameWidth;
    // Created before the panel, because earlier siblings draw underneath.
    AddShadowAndFrame(list, {own.x, bottom, own.width, height});
    GameObject& panel = GetScene().CreateObject("Panel", &list);
    auto* background = panel.AddComponent<Image>();
    background->SetSprite(SpriteFactory::RoundedRect(panelSpriteRadius));
    background->SetType(ImageType::Sliced);
    background->SetBorderScale(_style.cornerRadius / static_cast<float>(panelSpriteRadius));
    background->SetColor(_style.background);

    PlaceAt(panel.Transform(), {0.0f, 0.0f}, {own.x, bottom}, {own.width, height});
    for (int index = 0; index < static_cast<int>(_options.size()); ++index) {
        CreateItem(panel, index);
    }
    ShowArrow();
    OnExpandedChanged.Raise(true);
}

void Dropdown::CreateItem(GameObject& panel, int index) {
    const Option& option = _options[index];
    Scene& scene = GetScene();
    GameObject& item = scene.CreateObject("Item " + std::to_string(index), &panel);
    RectTransform& rect = item.Transform();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-2.0f * _style.padding, _style.itemHeight});
    // Items hang from the panel's top edge: with height 120 and padding 16, item 2 starts 256
    // below it.
    rect.SetAnchoredPosition(
        {0.0f, -_style.padding - static_cast<float>(index) * _style.itemHeight});

    auto* background = item.AddComponent<Image>();
    // Unselected items keep a background at alpha 0, so the button still has a graphic to tint
    // when pressed.
    const Color normal = index == _value ? _style.selectedItem : _style.selectedItem.WithAlpha(0);
    background->SetColor(normal);
    auto* button = item.AddComponent<Button>();
    button->SetTargetGraphic(background);
    button->SetColors({normal, _style.pressedItem, normal});
    WeakRef<Dropdown> self(this);
    button->OnClick.Subscribe([self, index] {
        if (Dropdown* dropdown = self.Get()) {
            // Closing first means that listeners to the value change find the list already closed.
            // Tapping the option already chosen just closes the list, as SetValue then returns
            // early.
            dropdown->Hide();
            dropdown->SetValue(index);
        }
    });

    float labelLeft = _style.padding;
    if (option.image) {
        // The icon is a square with padding above and below: height 120 and padding 16 give a side
        // of 88, and the label then starts at 16 + 88 + 16 = 120.
        const float side = _style.itemHeight - 2.0f * _style.padding;
        GameObject& icon = scene.CreateObject("Image", &item);
        icon.Transform().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        icon.Transform().SetPivot({0.0f, 0.5f});
        icon.Transform().SetSizeDelta({side, side});
        icon.Transform().SetAnchoredPosition({_style.padding, 0.0f});
        auto* image = icon.AddComponent<Image>();
        image->SetSprite(option.image);
        image->SetPreserveAspect(true);
        labelLeft += side + _style.padding;
    }
    GameObject& labelObject = scene.CreateObject("Label", &item);
    StretchWithInsets(labelObject.Transform(), labelLeft, _style.padding);
    auto* label = labelObject.AddComponent<Text>();
    label->SetText(option.text);
    label->SetFontSize(_style.fontSize);
    label->SetColor(_style.itemText);
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetWordWrap(false);
}

void Dropdown::Hide() {
    // Read before the references are cleared, so that calling Hide on a closed dropdown raises no
    // event.
    const bool wasExpanded = IsExpanded();
    for (WeakRef<GameObject>* root : {&_list, &_blocker}) {
        if (GameObject* object = root->Get(); object && !object->IsDestroyed()) {
            // Inactive at once, so this frame neither draws nor touches it; destroyed at frame end.
            object->SetActive(false);
            object->GetScene().Destroy(*object);
        }
        *root = nullptr;
    }
    if (wasExpanded) {
        ShowArrow();
        OnExpandedChanged.Raise(false);
    }
}

}  // namespace engine
