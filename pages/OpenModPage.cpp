#include "pages/OpenModPage.h"

#include <stdexcept>

#include "app/framework/DialogueBox.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "loading/AddonOpener.h"
#include "prefs/InAppReview.h"
#include "prefs/InterfaceSounds.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {

OpenModPage::OpenModPage(PageStack& mainPageStack, ILoaderInFile& addonLoader)
    : UISimplePage(mainPageStack), _elementsContainer(TakeView(Pool)), _addonLoader(addonLoader) {
    InitializeProperties(_elementsContainer);
    _elementsContainer.BackButton().OnClick.Subscribe([this] { OnBackButtonClick.Raise(); });
    _elementsContainer.ReloadButton().OnClick.Subscribe([this] { OnReloadButtonClick.Raise(); });
    _elementsContainer.OpenAddonButton().OnClick.Subscribe(
        [this] { OnOpenAddonButtonClick.Raise(); });
    _elementsContainer.RateUsButton().OnClick.Subscribe([this] { OnRateUsButtonClick.Raise(); });
    OnBackButtonClick.Subscribe(this, &UIBasePage::OnEscape);
    OnOpenAddonButtonClick.Subscribe(this, &OpenModPage::OpenAddon);
    OnReloadButtonClick.Subscribe(this, &OpenModPage::ReloadMod);
    OnRateUsButtonClick.Subscribe([] { InAppReview::RateUs(); });

    _loaderSubscriptions.Add(_addonLoader.OnLoadingStart(), this,
                             &OpenModPage::ActivateElementOnLoadingStart);
    _loaderSubscriptions.Add(_addonLoader.OnLoadEnd(), this,
                             &OpenModPage::ActivateElementOnLoadingEnd);
    _loaderSubscriptions.Add(_addonLoader.OnLoadEnd(), this, &OpenModPage::ShowNativeMessageBox);
    _loaderSubscriptions.Add(_addonLoader.OnLoadEnd(), this, &OpenModPage::PlaySuccessSound);
    InitializeLoadingBar();
    InitializeLoadingPercentsText();
    // A loader that has already finished raises nothing when started: the page shows the ready
    // file at once. Otherwise it waits for the start the opener is about to make.
    if (_addonLoader.IsLoaded()) {
        BarToEnd(LoadResult::Success);
        if (_elementsContainer.PercentsText() != nullptr) {
            PercentsToEnd(LoadResult::Success);
        }
        ShowLoadedFile();
    } else {
        ActivateElementOnLoadingStart();
    }
    InterfaceSounds::Play(InterfaceSound::Open);
}

void OpenModPage::Dispose() {
    UISimplePage::Dispose();
    _replay.Kill();
    // The loader is the record's: nothing of this page may hear of it any more, not even the end
    // of the cancelled load.
    _loaderSubscriptions.Clear();
    _addonLoader.Cancel();
    _elementsContainer.SetFree();
}

// Runs from the constructor and again on every loading start, so a reload locks the open button
// until a file is ready.
void OpenModPage::ActivateElementOnLoadingStart() {
    TextLocalization& result = _elementsContainer.ResultText();
    result.SetLocales(_elementsContainer.WaitLocalizedText(), Emphasis::Plain);
    result.SetTextToActualLanguage();
    _elementsContainer.OpenAddonButton().SetInteractable(false);
}

// Every result but Success, Cancel included, gets the failure text and the retry question. The
// open button is not touched on failure and stays off, as the loading start left it.
void OpenModPage::ActivateElementOnLoadingEnd(LoadResult result) {
    if (result == LoadResult::Success) {
        ShowLoadedFile();
        return;
    }
    TextLocalization& line = _elementsContainer.ResultText();
    line.SetLocales(_elementsContainer.UnsuccessLoadingLocalizedText(), Emphasis::Plain);
    line.SetTextToActualLanguage();
    ResultError();
}

void OpenModPage::ShowLoadedFile() {
    TextLocalization& line = _elementsContainer.ResultText();
    line.SetLocales(_elementsContainer.SuccessLoadingLocalizedText(), Emphasis::Plain);
    line.SetTextToActualLanguage();
    _elementsContainer.OpenAddonButton().SetInteractable(true);
}

void OpenModPage::InitializeLoadingBar() {
    _loaderSubscriptions.Add(_addonLoader.OnLoadingStart(), this, &OpenModPage::BarToStart);
    _loaderSubscriptions.Add(_addonLoader.OnProgressUpdate(), this, &OpenModPage::BarToProgress);
    _loaderSubscriptions.Add(_addonLoader.OnLoadEnd(), this, &OpenModPage::BarToEnd);
}

void OpenModPage::InitializeLoadingPercentsText() {
    if (_elementsContainer.PercentsText() == nullptr) {
        return;
    }
    _loaderSubscriptions.Add(_addonLoader.OnLoadingStart(), this, &OpenModPage::PercentsToStart);
    _loaderSubscriptions.Add(_addonLoader.OnProgressUpdate(), this,
                             &OpenModPage::PercentsToProgress);
    _loaderSubscriptions.Add(_addonLoader.OnLoadEnd(), this, &OpenModPage::PercentsToEnd);
}

// Runs beside ActivateElementOnLoadingEnd on the same event, so a failure brings both this box and
// the retry dialogue. Cancel shows no box. InProgress is no end result and leaves the switch for
// the throw.
void OpenModPage::ShowNativeMessageBox(LoadResult result) {
    NativeMessageBoxLocalizedMessages& messages = _elementsContainer.MessageBoxLocalizedMessages();
    switch (result) {
        case LoadResult::Success:
        case LoadResult::Cancel:
            return;
        case LoadResult::DiskFull:
            messages.DiskIsFullMessageBox().Show();
            return;
        case LoadResult::NoAccess:
            messages.NoAccsesMessageBox().Show();
            return;
        case LoadResult::InternalError:
            messages.InternalErrorMessageBox().Show();
            return;
        case LoadResult::ConnectionError:
            messages.ConnectionErrorMessageBox().Show();
            return;
        case LoadResult::UnknownError:
            messages.UnknownErrorMessageBox().Show();
            return;
        case LoadResult::InProgress:
            break;
    }
    throw std::out_of_range("result");
}

// shared_from_this needs the page to be owned by a shared_ptr already; otherwise it throws
// std::bad_weak_ptr.
void OpenModPage::OpenAddon() {
    HandOver(std::static_pointer_cast<OpenModPage>(shared_from_this()));
}

engine::Task<void> OpenModPage::HandOver(std::shared_ptr<OpenModPage> page) {
    engine::Button& open = page->_elementsContainer.OpenAddonButton();
    open.SetInteractable(false);
    // A copy: the view may go to another page while the hand-over runs.
    const AddonOpener opener = page->_elementsContainer.addonOpener;
    const OpenAddonResult result =
        co_await opener.OpenAddon(page->_addonLoader.PathToLoadedFile().value_or(""));
    // The page may have been closed meanwhile; its view then belongs to nobody or to another page.
    if (!page->IsDisposed()) {
        open.SetInteractable(page->_addonLoader.IsLoaded());
    }
    page->ShowOpenAddonMessageBox(result);
}

void OpenModPage::ShowOpenAddonMessageBox(OpenAddonResult result) {
    NativeMessageBoxLocalizedMessages& messages = _elementsContainer.MessageBoxLocalizedMessages();
    switch (result) {
        case OpenAddonResult::Success:
            return;
        case OpenAddonResult::Deleted:
            messages.FileDeletedOrMovedMessageBox().Show();
            return;
        case OpenAddonResult::NotInstalled:
            messages.MineNotInstallMessageBox().Show();
            return;
        case OpenAddonResult::Unknown:
            messages.UnknownErrorMessageBox().Show();
            return;
    }
    throw std::out_of_range("result");
}

// Yes starts the loader again, no leaves this page as the back button does. The text is set before
// the dialogue is shown.
void OpenModPage::ResultError() {
    auto dialogue = std::make_shared<DialogueBox>(LocalPageStack());
    dialogue->OnYesButtonClick.Subscribe(this, &OpenModPage::ReloadMod);
    dialogue->OnNoButtonClick.Subscribe(this, &UIBasePage::OnEscape);
    dialogue->Text().SetLocales(_elementsContainer.UnsuccessLoadingDialogueBoxTextLocalizations(),
                                Emphasis::Plain);
    dialogue->Text().SetTextToActualLanguage();
    LocalPageStack().ShowPageLast(dialogue);
}

void OpenModPage::ReloadMod() {
    const bool ready = _addonLoader.IsLoaded();
    // Nobody waits for the load: its events drive the page.
    _addonLoader.Load();
    if (ready && !_replay.IsActive()) {
        ReplayReadyFile();
    }
}

void OpenModPage::ReplayReadyFile() {
    constexpr float Seconds = 0.6f;
    ActivateElementOnLoadingStart();
    BarToStart();
    if (_elementsContainer.PercentsText() != nullptr) {
        PercentsToStart();
    }
    auto percent = std::make_shared<float>(0.0f);
    _replay = engine::Tween::Float([percent] { return *percent; },
                                   [this, percent](float value) {
                                       *percent = value;
                                       BarToProgress(static_cast<int>(value));
                                       if (_elementsContainer.PercentsText() != nullptr) {
                                           PercentsToProgress(static_cast<int>(value));
                                       }
                                   },
                                   100.0f, Seconds)
                  .SetEase(engine::Ease::OutQuad)
                  .SetLink(_elementsContainer.Watch())
                  .OnComplete([this] {
                      BarToEnd(LoadResult::Success);
                      if (_elementsContainer.PercentsText() != nullptr) {
                          PercentsToEnd(LoadResult::Success);
                      }
                      ShowLoadedFile();
                  });
}

void OpenModPage::BarToStart() {
    _elementsContainer.LoadingBar().SetLoadingBarProgres(0);
}

void OpenModPage::BarToProgress(int percent) {
    _elementsContainer.LoadingBar().SetLoadingBarProgres(percent);
}

// The result is ignored: the bar fills to 100 after a failure too, and the result line tells the
// outcomes apart.
void OpenModPage::BarToEnd(LoadResult /*result*/) {
    _elementsContainer.LoadingBar().SetLoadingBarProgres(100);
}

void OpenModPage::PercentsToStart() {
    _elementsContainer.PercentsText()->SetLoadingBarProgres(0);
}

void OpenModPage::PercentsToProgress(int percent) {
    _elementsContainer.PercentsText()->SetLoadingBarProgres(percent);
}

void OpenModPage::PercentsToEnd(LoadResult /*result*/) {
    _elementsContainer.PercentsText()->SetLoadingBarProgres(100);
}

// Kept apart from ShowLoadedFile, so a page built on an already loaded file plays only the opening
// sound.
void OpenModPage::PlaySuccessSound(LoadResult result) {
    if (result == LoadResult::Success) {
        InterfaceSounds::Play(InterfaceSound::Success);
    }
}

}  // namespace catalogue
