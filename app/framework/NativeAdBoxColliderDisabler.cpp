/*
 * Enables the tap area of a native ad only while its count of disablers is exactly 0. The count
 * changes when a covering collider begins or ends contact, and DialogueBox also sets it directly;
 * both ways go through SetCountOfDisablers, which updates the collider. Whether a collider covers
 * the ad is judged by its layer, then by the sorting order of the root canvases, and on a tie by
 * drawing order in the hierarchy.
 */
#include "app/framework/NativeAdBoxColliderDisabler.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"

namespace catalogue {
namespace {

// The top-most canvas above `object` (its own included), or none.
const engine::Canvas* RootCanvas(const engine::GameObject& object) {
    const engine::Canvas* root = nullptr;
    for (const engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (const auto* canvas = at->GetComponent<engine::Canvas>()) {
            // The walk does not stop at the first canvas: a later hit is further up and replaces
            // the earlier one, so nested canvases give the outermost.
            root = canvas;
        }
    }
    return root;
}

std::vector<const engine::GameObject*> PathFromRoot(const engine::GameObject& object) {
    std::vector<const engine::GameObject*> path;
    for (const engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        // Inserted at the front, so index 0 is the root and two paths can be compared from the top
        // down.
        path.insert(path.begin(), at);
    }
    return path;
}

int SiblingIndexOf(const engine::GameObject& object) {
    const engine::GameObject* parent = object.Parent();
    if (parent == nullptr) {
        // Objects without a parent all get 0, so of two separate roots neither counts as drawn
        // after the other.
        return 0;
    }
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        if (&parent->Child(i) == &object) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

}  // namespace

void NativeAdBoxColliderDisabler::SetCountOfDisablers(int count) {
    _countOfDisablers = count;
    EnableDependentCollider(count == 0);
}

void NativeAdBoxColliderDisabler::EnableDependentCollider(bool isEnable) {
    if (engine::BoxCollider2D* collider = DependentCollider.Get()) {
        collider->SetEnabled(isEnable);
    }
}

bool NativeAdBoxColliderDisabler::IsDrawnAfter(const engine::GameObject& a,
                                               const engine::GameObject& b) {
    const auto pathA = PathFromRoot(a);
    const auto pathB = PathFromRoot(b);
    std::size_t common = 0;
    // Finds where the two paths part. For root/page/ad and root/page/box/shade the shared part is
    // root/page, so common is 2, and ad and box are then compared by their places under page.
    while (common < pathA.size() && common < pathB.size() && pathA[common] == pathB[common]) {
        ++common;
    }
    // Also reached when both are the same object: the lengths are equal and the answer is false.
    if (common == pathA.size() || common == pathB.size()) {
        // One holds the other: a child is drawn after its parent.
        return pathA.size() > pathB.size();
    }
    return SiblingIndexOf(*pathA[common]) > SiblingIndexOf(*pathB[common]);
}

bool NativeAdBoxColliderDisabler::IsCollidedWithDisabler(
    const engine::BoxCollider2D& collider) const {
    const engine::BoxCollider2D* dependent = DependentCollider.Get();
    if (dependent == nullptr || collider.Object().Layer() != NativeDisablerLayer) {
        return false;
    }
    const engine::Canvas* coveringCanvas = RootCanvas(collider.Object());
    const engine::Canvas* elementCanvas = RootCanvas(dependent->Object());
    if (coveringCanvas == nullptr || elementCanvas == nullptr) {
        return false;
    }
    // Different sorting orders settle it without looking at the hierarchy: an ad on order 0 is
    // covered by a canvas on order 5, while an ad on 5 is not covered by one on 0.
    if (elementCanvas->SortingOrder() != coveringCanvas->SortingOrder()) {
        return elementCanvas->SortingOrder() < coveringCanvas->SortingOrder();
    }
    // On one level only what is drawn later covers: a box's own backdrop lies under its ad.
    return IsDrawnAfter(collider.Object(), dependent->Object());
}

void NativeAdBoxColliderDisabler::OnContactBegin(engine::BoxCollider2D& other) {
    if (IsCollidedWithDisabler(other)) {
        // Counted and not just flagged, because covers can overlap: with two of them the count is
        // 2, and the area opens again only after both contacts have ended.
        SetCountOfDisablers(_countOfDisablers + 1);
    }
}

void NativeAdBoxColliderDisabler::OnContactEnd(engine::BoxCollider2D& other) {
    if (IsCollidedWithDisabler(other)) {
        SetCountOfDisablers(_countOfDisablers - 1);
    }
}

void NativeAdBoxColliderDisabler::Start() {
    // Setting the count also switches the collider on, whatever state the scene gave it.
    SetCountOfDisablers(0);
}

}  // namespace catalogue
