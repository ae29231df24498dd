/*
 * Connects a loader's events to the widgets of a pooled view. The constructor takes the view and
 * subscribes; from then on the loader's start, progress and end events drive the texts, the button
 * and the bar. A press on the restart button starts the loader again, and its events pass through
 * the same handlers.
 */
#include "app/StartLoadingPage.h"

#include "app/LoadingBar.h"
#include "engine/ui/Button.h"
#include "loading/ILoader.h"

namespace catalogue {

StartLoadingPage::StartLoadingPage(PageStack& mainPageStack, ILoader& linksLoader)
    : UISimplePage(mainPageStack), _elementsContainer(TakeView(Pool)), _loader(linksLoader) {
    InitializeProperties(_elementsContainer);
    // The click is relayed through the page's own event, so outside subscribers hear it as well as
    // Restart.
    _elementsContainer.RestartButton().OnClick.Subscribe([this] { OnRestartButtonClick.Raise(); });
    _loaderSubscriptions.Add(_loader.OnLoadingStart(), this,
                             &StartLoadingPage::SetActiveElementsOnLoadingStart);
    _loaderSubscriptions.Add(_loader.OnProgressUpdate(), this, &StartLoadingPage::UpdateLoadingBar);
    _loaderSubscriptions.Add(_loader.OnLoadEnd(), this,
                             &StartLoadingPage::SetActiveElementsOnLoadingEnd);
    OnRestartButtonClick.Subscribe(this, &StartLoadingPage::Restart);
}

void StartLoadingPage::Dispose() {
    UISimplePage::Dispose();
    // The loader may outlive the page; a disposed page must not be called back.
    _loaderSubscriptions.Clear();
    // Comes last: this resets the view and returns it to its pool, which may destroy it, so
    // nothing here may touch it afterwards.
    _elementsContainer.SetFree();
}

// Also takes back what a failed load left on screen, so a restart begins with the loading text
// alone.
void StartLoadingPage::SetActiveElementsOnLoadingStart() {
    _elementsContainer.LoadingText().SetActive(true);
    _elementsContainer.FailedText().SetActive(false);
    _elementsContainer.RestartButton().Object().SetActive(false);
}

void StartLoadingPage::SetActiveElementsOnLoadingEnd(LoadResult result) {
    _elementsContainer.LoadingText().SetActive(false);
    // Every result other than Success counts as a failure; on success both failure widgets are
    // left as they were.
    if (result != LoadResult::Success) {
        _elementsContainer.FailedText().SetActive(true);
        _elementsContainer.RestartButton().Object().SetActive(true);
    }
}

void StartLoadingPage::UpdateLoadingBar(int percentage) {
    _elementsContainer.LoadingBar().UpdateLoadingBar(percentage);
}

void StartLoadingPage::Restart() {
    // Nobody waits for the restarted load; its events drive the page.
    _loader.Load();
}

}  // namespace catalogue
