/*
 * Changes the page vector and tells each page about it in a fixed order. A push adds the new page
 * before taking out the old ones, and a close starts the hide before removing anything. Both
 * remove through RemoveFromStack, which triggers each page's exit, and both then report the new
 * order, so the page that ends up on top is told last.
 */
#include "app/framework/PageStack.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/framework/InterAdRequester.h"
#include "app/framework/InvalidOperationError.h"
#include "app/framework/UIBasePage.h"

namespace catalogue {

PageStack& PageStack::MainPageStack() {
    static PageStack mainPageStack;
    return mainPageStack;
}

void PageStack::ShowPageLast(PagePtr pageToShow) {
    ShowPageAndInsertAtIndex(std::move(pageToShow), Count());
}

void PageStack::ShowPageAndInsertAtIndex(PagePtr pageToShow, int index) {
    if (!pageToShow) {
        throw std::invalid_argument("cannot push an empty page");
    }
    if (pageToShow->IsInStack()) {
        throw InvalidOperationError("the page is already in a stack");
    }
    if (index < 0 || index > Count()) {
        throw std::out_of_range("push index " + std::to_string(index) + " outside 0.." +
                                std::to_string(Count()));
    }
    // Held so that a previous top that leaves below stays alive for its order change.
    const PagePtr previousTop = Top();
    UIBasePage* previous = previousTop ? previousTop.get() : _defaultPage;
    _pageStack.push_back(pageToShow);
    pageToShow->OnPageStackEnter();
    pageToShow->CurrentPageShow(previous);
    // Count already includes the new page, which must stay. Pushing at index 1 onto three pages
    // gives 4 - 1 - 1 = 2, so the pages at 1 and 2 leave and the bottom one remains under the new
    // top.
    RemoveFromStack(index, Count() - 1 - index);
    if (previous != nullptr) {
        previous->OnPageInStackOrderChange(false);
    }
    pageToShow->OnPageInStackOrderChange(true);
}

void PageStack::HideLastPage() {
    // With a single page this passes -1, which selects the default page. An empty stack passes -2,
    // but the emptiness check runs before the range check and throws InvalidOperationError, the
    // type UIBasePage::OnEscape catches.
    HideLastPageAndResetToIndex(Count() - 2);
}

void PageStack::HideLastPageAndResetToIndex(int index) {
    if (_pageStack.empty()) {
        throw InvalidOperationError("cannot close a page: the page stack is empty");
    }
    if (index < -1 || index >= Count()) {
        throw std::out_of_range("close index " + std::to_string(index) + " outside -1.." +
                                std::to_string(Count() - 1));
    }
    const PagePtr closing = _pageStack.back();
    const PagePtr nextInStack = index >= 0 ? _pageStack[static_cast<std::size_t>(index)] : nullptr;
    UIBasePage* next = nextInStack ? nextInStack.get() : _defaultPage;
    // Comes before the removal because OnPageStackExit disposes at once of a page with no running
    // animation; a hide transition must already be playing to be seen out.
    closing->CurrentPageHide(next);
    RemoveFromStack(index + 1, Count() - 1 - index);
    if (next != nullptr) {
        next->OnPageInStackOrderChange(true);
    }
    if (closing->IsShowInterAdAfterHide()) {
        InterAdRequester::Current().RequestInterAd();
    }
}

std::list<PageStack::PagePtr> PageStack::RemoveFromStack(int fromIndex, int count) {
    if (fromIndex < 0 || count < 0 || fromIndex + count > Count()) {
        throw std::out_of_range("cannot remove " + std::to_string(count) + " pages from " +
                                std::to_string(fromIndex) + " of a stack of " +
                                std::to_string(Count()));
    }
    const auto first = _pageStack.begin() + fromIndex;
    // The copy shares ownership, so pages outlive their exit calls and the loop is unaffected when
    // an exit changes the vector.
    std::list<PagePtr> removed(first, first + count);
    for (const PagePtr& page : removed) {
        // The first occurrence; an earlier page's exit may already have changed the stack.
        if (auto it = std::find(_pageStack.begin(), _pageStack.end(), page);
            it != _pageStack.end()) {
            _pageStack.erase(it);
        }
        page->OnPageStackExit();
    }
    return removed;
}

}  // namespace catalogue
