#pragma once
// The add-on list with native ads: a native-ad view from the scene's pool follows every fifth
// card (the cards with indices 4, 9, 14, ...), keyed by the card's index + 1, and goes back to the
// pool with that card. The views are ordinary children of the list's content, so the list's
// recycling sees them as part of its length. Main thread only.

#include <list>
#include <utility>

#include "pages/AddonsListDynamicScrollRect.h"

namespace catalogue {

class NativeComponentsContainer;

class AddonsListDynamicScrollRectWithNative : public AddonsListDynamicScrollRect {
public:
    static constexpr int CardsPerNative = 5;

    // Also returns every native view to the pool.
    void ToBaseState() override;
    // Returns the view after the card of index `index` - 1, if one is placed.
    void RemoveNativeByIndex(int index);

    // The native views placed, top to bottom, with their keys.
    const std::list<std::pair<int, NativeComponentsContainer*>>& NativeInUse() const {
        return _nativeInUse;
    }

protected:
    void ReleaseShown() override;
    void AddFirst() override;
    void AddLast() override;
    void RemoveFirst() override;
    void RemoveLast() override;

private:
    static bool IsFollowedByNative(int index) { return (index + 1) % CardsPerNative == 0; }
    // A view from the pool under the content, or none without a pool.
    NativeComponentsContainer* TakeNative();

    std::list<std::pair<int, NativeComponentsContainer*>> _nativeInUse;
};

}  // namespace catalogue
