#pragma once
// Layout contracts. Elements report min/preferred/flexible sizes (computed in the
// CalculateLayoutInput calls, horizontal first, so height may depend on the width just given);
// controllers set their children's rectangles (horizontal pass first, then vertical).

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0.0f; }
    virtual float PreferredWidth() const { return 0.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }  // negative: not flexible
    virtual float MinHeight() const { return 0.0f; }
    virtual float PreferredHeight() const { return 0.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    // When several elements sit on one object, the highest priority wins per value.
    virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine
