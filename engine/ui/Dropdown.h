#pragma once
// A chooser of one option from a list. The value is the chosen option's index, or -1 for none (the
// caption then shows nothing and the placeholder appears). A tap opens the list in a new root
// canvas drawn above everything, with a transparent blocker behind it that closes the list on a tap
// outside; choosing an item sets the value and closes the list. The list stands on a frame over a
// soft shadow; an optional arrow is turned half round while it is open. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct Option {
        std::string text;
        std::shared_ptr<Sprite> image;  // may be none
    };
    struct ListStyle {
        float itemHeight = 120.0f;
        float fontSize = 40.0f;
        float padding = 16.0f;  // around the items and before each label
        float cornerRadius = 24.0f;
        Color background = Color::White();
        Color itemText = Color::FromRgb(0x22262E);
        Color selectedItem = Color::FromRgb(0xE3ECFA);
        Color pressedItem = Color::FromRgb(0xD0D7E2);
        int sortingOrder = 30000;  // the blocker sits one below
        float frameWidth = 2.0f;
        Color frame = Color::FromRgb(0xD3D9E6);
        Color shadow = Color::FromRgb(0x0B1230, 0.22f);
        float shadowOffset = 10.0f;  // downwards
        float shadowSpread = 12.0f;  // beyond the frame on every side, fading out
    };

    Event<int> OnValueChanged;
    // Raised with true when the list opens and false when it closes.
    Event<bool> OnExpandedChanged;

    const std::vector<Option>& Options() const { return _options; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(std::vector<Option> options);
    // Removes every option; the value becomes -1 without notification.
    void ClearOptions();

    int Value() const { return _value; }
    // Clamped to -1 … option count - 1; raises only when the value changes.
    void SetValue(int value, Notify notify = Notify::Yes);
    void SetValueWithoutNotify(int value) { SetValue(value, Notify::No); }
    // Shows the chosen option (or the placeholder) in the caption.
    void RefreshShownValue();

    void SetCaptionText(Text* caption);
    void SetCaptionImage(Image* image);
    // Shown instead of the caption while the value is -1.
    void SetPlaceholder(Graphic* placeholder);
    // Turned 180 degrees while the list is open.
    void SetArrow(RectTransform* arrow);
    const ListStyle& GetListStyle() const { return _style; }
    void SetListStyle(const ListStyle& style) { _style = style; }

    bool IsExpanded() const { return static_cast<bool>(_list); }
    // Opens the list; nothing happens without options or when it is open already.
    void Show();
    void Hide();
    // The list's root object while it is open.
    GameObject* ListObject() const { return _list.Get(); }
    // The height of the open list's panel, its frame excluded.
    float ListHeight() const;
    // Whether the open list hangs below the dropdown (it opens above when it does not fit).
    bool IsListBelow() const { return _listBelow; }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    GameObject& CreateOverlayRoot(const std::string& name, int sortingOrder);
    void CreateItem(GameObject& panel, int index);
    void AddShadowAndFrame(GameObject& list, const Rect& panel);
    void ShowArrow();

    std::vector<Option> _options;
    int _value = -1;
    WeakRef<Text> _captionText;
    WeakRef<Image> _captionImage;
    WeakRef<Graphic> _placeholder;
    WeakRef<GameObject> _arrow;
    ListStyle _style;
    bool _listBelow = true;
    WeakRef<GameObject> _blocker;
    WeakRef<GameObject> _list;
};

}  // namespace engine
