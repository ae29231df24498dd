#pragma once
// An ordered stack of pages, bottom first; the top page is the one the user works with. Pushing
// shows the new page over the previous top, closing shows the page below (or DefaultPage), and a
// page that leaves is disposed at once or when its running transition ends. The stack shares
// ownership of its pages. Main thread only.
//
// Errors: closing on an empty stack throws InvalidOperationError; indices outside the stack throw
// std::out_of_range before any page is touched.

#include <list>
#include <memory>
#include <vector>

namespace catalogue {

class UIBasePage;

class PageStack {
public:
    using PagePtr = std::shared_ptr<UIBasePage>;
    using const_iterator = std::vector<PagePtr>::const_iterator;

    PageStack() = default;
    PageStack(const PageStack&) = delete;
    PageStack& operator=(const PageStack&) = delete;

    // The one process-wide stack of top-level pages; created on first use, no DefaultPage.
    static PageStack& MainPageStack();

    // The page that counts as below the top when nothing is under it; not owned.
    UIBasePage* DefaultPage() const { return _defaultPage; }
    void SetDefaultPage(UIBasePage* page) { _defaultPage = page; }

    void ShowPageLast(PagePtr pageToShow);
    // Pushes pageToShow and removes every page from `index` up to the old top; 0 replaces the
    // whole stack. `index` runs from 0 to the number of pages.
    void ShowPageAndInsertAtIndex(PagePtr pageToShow, int index);
    // Closes the top page; the page below it (or DefaultPage) becomes the top.
    void HideLastPage();
    // Closes the top page and every page above `index`; the page at `index` (DefaultPage when
    // `index` is -1) becomes the top.
    void HideLastPageAndResetToIndex(int index);
    // Removes `count` pages from `fromIndex`, each leaving before the next; returns them bottom
    // first.
    std::list<PagePtr> RemoveFromStack(int fromIndex, int count);

    int Count() const { return static_cast<int>(_pageStack.size()); }
    // The top page, or none.
    PagePtr Top() const { return _pageStack.empty() ? nullptr : _pageStack.back(); }
    // Bottom to top.
    const_iterator begin() const { return _pageStack.begin(); }
    const_iterator end() const { return _pageStack.end(); }

private:
    std::vector<PagePtr> _pageStack;
    UIBasePage* _defaultPage = nullptr;
};

}  // namespace catalogue
