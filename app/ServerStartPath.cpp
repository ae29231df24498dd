/*
 * Runs the start-up against a remote bucket. Start puts the loading page on the stack, subscribes
 * FillStorage and then ShowMainMenu to the loader's success, and loads. FillStorage also gives the
 * storage a refresher that asks the same loader again.
 */
#include "app/ServerStartPath.h"

#include <memory>
#include <utility>

#include "app/StartLoadingPage.h"
#include "app/framework/PageStack.h"
#include "loading/FolderToSave.h"
#include "loading/HttpDownload.h"

namespace catalogue {

// _bucket is declared before _loader, so it is copied before the parameter is moved from; swapping
// the two members would copy a moved-from value.
ServerStartPath::ServerStartPath(PageStack& mainPageStack, AddonPageDataStorage& storage,
                                 std::function<void()> showMainMenu, LoaderInFile::Place bucket)
    : _mainPageStack(mainPageStack),
      _storage(storage),
      _showMainMenu(std::move(showMainMenu)),
      _bucket(bucket),
      _loader(std::move(bucket)) {}

ServerStartPath::~ServerStartPath() {
    // The refresher captures this, so it must not outlive the object.
    _storage.SetRefresher(nullptr);
}

void ServerStartPath::FillStorage() {
    _storage.SetKeys(*_loader.BucketObjects, _bucket);
    _storage.SetRefresher([this] { return RefreshList(); });
}

engine::Task<CatalogueRefresh> ServerStartPath::RefreshList() {
    const CatalogueRefresh outcome = co_await _loader.Refresh();
    if (outcome == CatalogueRefresh::Changed) {
        _storage.SetKeys(*_loader.BucketObjects, _bucket);
    }
    co_return outcome;
}

engine::Task<void> ServerStartPath::Start() {
    // No download runs yet: whatever temporary file is there was left by an interrupted run.
    HttpDownload::RemoveLeftovers(_bucket.cacheFolder);
    _mainPageStack.ShowPageAndInsertAtIndex(
        std::make_shared<StartLoadingPage>(_mainPageStack, _loader), 0);
    _loader.OnSuccessLoadEnd().Subscribe(this, &ServerStartPath::FillStorage);
    _loader.OnSuccessLoadEnd().Subscribe(this, &ServerStartPath::ShowMainMenu);
    co_await _loader.Load();
}

}  // namespace catalogue
