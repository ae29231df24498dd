#pragma once
// Overrides the layout sizes an object reports to its layout group: any value set to zero or more
// replaces what the object's other elements report (it has priority 1), negative values leave them
// alone. IgnoreLayout takes the object out of its parent group's arrangement altogether.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class LayoutOverride : public Component, public ILayoutElement {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { Change(_ignoreLayout, ignore); }

    float MinWidth() const override { return _minWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredWidth() const override { return _preferredWidth; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    int LayoutPriority() const override { return _layoutPriority; }

    void SetMinWidth(float value) { Change(_minWidth, value); }
    void SetMinHeight(float value) { Change(_minHeight, value); }
    void SetPreferredWidth(float value) { Change(_preferredWidth, value); }
    void SetPreferredHeight(float value) { Change(_preferredHeight, value); }
    void SetFlexibleWidth(float value) { Change(_flexibleWidth, value); }
    void SetFlexibleHeight(float value) { Change(_flexibleHeight, value); }
    void SetLayoutPriority(int value) { Change(_layoutPriority, value); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

private:
    template <class T>
    void Change(T& field, T value) {
        if (field != value) {
            field = value;
            SetDirty();
        }
    }
    void SetDirty();

    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};

}  // namespace engine
