#pragma once
// Horizontal list (top = left end): the top extent is how far the content reaches left of the
// anchor (P), the bottom extent how far right of it (S - P).
// All comparisons are strict. Main thread only.

#include "pages/NeedChangeElementChecker.h"

namespace catalogue {

class HorizontalNeedChangeElementChecker : public NeedChangeElementChecker {
public:
    explicit HorizontalNeedChangeElementChecker(engine::RectTransform& content)
        : NeedChangeElementChecker(content, engine::Axis::Horizontal) {}

    bool NeedAddAtTop() const override { return ExtentAtTop() < DeltaForElementShow(); }
    bool NeedRemoveAtTop() const override { return ExtentAtTop() > DeltaForElementHide(); }
    bool NeedAddAtBottom() const override { return ExtentAtBottom() < DeltaForElementShow(); }
    bool NeedRemoveAtBottom() const override { return ExtentAtBottom() > DeltaForElementHide(); }

private:
    float ExtentAtTop() const { return StoredOffset(); }
    float ExtentAtBottom() const { return SizeDelta() - StoredOffset(); }
};

}  // namespace catalogue
