#pragma once
// Prepares one add-on file and hands it to the game. It follows the record's file loader: the bar
// and the percent label show its progress, the result line says what is going on, a failed load
// asks whether to try again (no closes this page too) and, for most failure kinds, explains itself
// in a system message box. The open button hands the ready file to the game; reload starts the
// loader again; rate us asks for a store rating. Leaving the page stops a running load.
// Construct it just before the loader starts. Main thread only.

#include <memory>

#include "app/framework/IPool.h"
#include "app/framework/UISimplePage.h"
#include "engine/core/Event.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Task.h"
#include "engine/tween/TweenHandle.h"
#include "loading/ILoaderInFile.h"
#include "loading/OpenAddonResult.h"
#include "pages/OpenModPageElementsContainer.h"

namespace catalogue {

class OpenModPage : public UISimplePage {
public:
    static inline IPool<OpenModPageElementsContainer>* Pool = nullptr;

    engine::Event<> OnBackButtonClick;
    engine::Event<> OnReloadButtonClick;
    engine::Event<> OnOpenAddonButtonClick;
    engine::Event<> OnRateUsButtonClick;

    // `addonLoader` is the record's and outlives the page.
    OpenModPage(PageStack& mainPageStack, ILoaderInFile& addonLoader);

    void ActivateElementOnLoadingStart();
    void ActivateElementOnLoadingEnd(LoadResult result);
    void InitializeLoadingBar();
    void InitializeLoadingPercentsText();
    // Throws std::out_of_range naming "result" for InProgress and values beyond UnknownError.
    void ShowNativeMessageBox(LoadResult result);
    // Hands the loaded file to the game; the message box for a failure follows when the hand-over
    // has ended. The open button waits meanwhile.
    void OpenAddon();
    void ResultError();
    void ReloadMod();
    void Dispose() override;

private:
    // The loader ignores a start once its file is there: the page shows the check instead.
    void ReplayReadyFile();
    // Throws std::out_of_range naming "result" for a value outside OpenAddonResult.
    void ShowOpenAddonMessageBox(OpenAddonResult result);
    // Success texts and the open button on.
    void ShowLoadedFile();
    static engine::Task<void> HandOver(std::shared_ptr<OpenModPage> page);

    void BarToStart();
    void BarToProgress(int percent);
    void BarToEnd(LoadResult result);
    void PercentsToStart();
    void PercentsToProgress(int percent);
    void PercentsToEnd(LoadResult result);
    void PlaySuccessSound(LoadResult result);

    OpenModPageElementsContainer& _elementsContainer;
    ILoaderInFile& _addonLoader;
    // Everything this page hears of the record's loader.
    engine::Subscriptions _loaderSubscriptions;
    // The bar run again for a file that is already prepared.
    engine::TweenHandle _replay;
};

}  // namespace catalogue
