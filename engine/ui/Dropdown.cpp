/*
 * Keeps the options and the chosen index, mirrors the choice in the caption, and builds the list
 * from scratch each time it opens. Show creates two root objects, a blocker and above it the list
 * with one button per option. Taps on these buttons come back through a weak reference to Hide,
 * and an item then calls SetValue. Adding or clearing options closes an open list first, because
 * its items were built from the old ones.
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

void PlaceAt(RectTransform& rect, Vector2 pivot, Vector2 position, Vector2 size) {
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

void StretchWithInsets(RectTransform& rect, float left, float right) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    // With the anchors at both edges the size delta is relative to the parent: insets of 120 and
    // 16 in a parent 600 wide give a width of 464 and move the centre right by 52, so the
    // rectangle spans 120 to 584.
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
    Hide();
    _options.insert(_options.end(), std::make_move_iterator(options.begin()),
                    std::make_move_iterator(options.end()));
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    Hide();
    _options.clear();
    // Set directly and not through SetValue, so no event is raised.
    _value = -1;
    RefreshShownValue();
}

void Dropdown::SetValue(int value, Notify notify) {
    // Without options both limits are -1, so the value can be nothing else; with 3 options, 7
    // becomes 2.
    value = std::clamp(value, -1, static_cast<int>(_options.size()) - 1);
    if (value == _value) {
        return;
    }
    _value = value;
    // Done before the event, so listeners find the caption and the value in agreement.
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

void Dropdown::OnPointerClick(PointerEventData& /*data*/) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        Show();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list has its own root object and would not vanish with the dropdown.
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
    // With the default style the blocker sorts at 29999 and the list at 30000, so items get taps
    // before the blocker does.
    GameObject& blocker = CreateOverlayRoot("Blocker", _style.sortingOrder - 1);
    blocker.AddComponent<Image>()->SetColor(Color::Clear());
    // The blocker is not a child of the dropdown, so its callback must allow for the dropdown
    // being gone.
    WeakRef<Dropdown> self(this);
    blocker.AddComponent<Button>()->OnClick.Subscribe([self] {
        if (Dropdown* dropdown = self.Get()) {
            dropdown->Hide();
        }
    });
    _blocker = &blocker;

    GameObject& list = CreateOverlayRoot("List", _style.sortingOrder);
    _list = &list;
    GameObject& panel = GetScene().CreateObject("Panel", &list);
    auto* background = panel.AddComponent<Image>();
    background->SetSprite(SpriteFactory::RoundedRect(panelSpriteRadius));
    background->SetType(ImageType::Sliced);
    background->SetBorderScale(_style.cornerRadius / static_cast<float>(panelSpriteRadius));
    background->SetColor(_style.background);

    // Below the dropdown when it fits on the screen, otherwise above it.
    const Rect own = Transform().WorldRect();
    // Three items in the default style need 3 * 120 + 2 * 16 = 392; below a dropdown whose lower
    // edge is at 300 the panel would reach -92, so it opens upwards.
    const float height =
        static_cast<float>(_options.size()) * _style.itemHeight + 2.0f * _style.padding;
    const bool fitsBelow = own.y - height >= 0.0f;
    // World coordinates can serve as the anchored position because the list's canvas is placed
    // with its lower left corner at the origin.
    PlaceAt(panel.Transform(), {0.0f, fitsBelow ? 1.0f : 0.0f},
            {own.x, fitsBelow ? own.y : own.y + own.height}, {own.width, height});
    for (int index = 0; index < static_cast<int>(_options.size()); ++index) {
        CreateItem(panel, index);
    }
}

void Dropdown::CreateItem(GameObject& panel, int index) {
    const Option& option = _options[index];
    Scene& scene = GetScene();
    GameObject& item = scene.CreateObject("Item " + std::to_string(index), &panel);
    RectTransform& rect = item.Transform();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-2.0f * _style.padding, _style.itemHeight});
    // Offsets run down from the panel's top: in the default style item 2 sits at -16 - 2 * 120 =
    // -256.
    rect.SetAnchoredPosition(
        {0.0f, -_style.padding - static_cast<float>(index) * _style.itemHeight});

    auto* background = item.AddComponent<Image>();
    const Color normal = index == _value ? _style.selectedItem : _style.selectedItem.WithAlpha(0);
    background->SetColor(normal);
    auto* button = item.AddComponent<Button>();
    button->SetTargetGraphic(background);
    button->SetColors({normal, _style.pressedItem, normal});
    WeakRef<Dropdown> self(this);
    button->OnClick.Subscribe([self, index] {
        if (Dropdown* dropdown = self.Get()) {
            // Closing first lets listeners of the value change find the list closed, and it also
            // covers a tap on the item already chosen.
            dropdown->Hide();
            dropdown->SetValue(index);
        }
    });

    float labelLeft = _style.padding;
    if (option.image) {
        // In the default style the icon is 120 - 32 = 88 on each side, and the label then starts
        // at 16 + 88 + 16 = 120.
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
    // Taps call this from a click handler inside one of these trees, so the objects must outlive
    // the call. With the list closed both references are null and nothing happens.
    for (WeakRef<GameObject>* root : {&_list, &_blocker}) {
        if (GameObject* object = root->Get(); object && !object->IsDestroyed()) {
            // Inactive at once, so this frame neither draws nor touches it; destroyed at frame end.
            object->SetActive(false);
            object->GetScene().Destroy(*object);
        }
        *root = nullptr;
    }
}

}  // namespace engine
