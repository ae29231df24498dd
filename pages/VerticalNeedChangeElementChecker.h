#pragma once
// Vertical list: the top extent is how far the content reaches above the anchor (S - P), the
// bottom extent how far below it (P).
// All comparisons are strict. Main thread only.

#include "pages/NeedChangeElementChecker.h"

namespace catalogue {

class VerticalNeedChangeElementChecker : public NeedChangeElementChecker {
public:
    explicit VerticalNeedChangeElementChecker(engine::RectTransform& content)
        : NeedChangeElementChecker(content, engine::Axis::Vertical) {}

    bool NeedAddAtTop() const override { return ExtentAtTop() < DeltaForElementShow(); }
    bool NeedRemoveAtTop() const override { return ExtentAtTop() > DeltaForElementHide(); }
    bool NeedAddAtBottom() const override { return ExtentAtBottom() < DeltaForElementShow(); }
    bool NeedRemoveAtBottom() const override { return ExtentAtBottom() > DeltaForElementHide(); }

private:
    float ExtentAtTop() const { return SizeDelta() - StoredOffset(); }
    float ExtentAtBottom() const { return StoredOffset(); }
};

}  // namespace catalogue
