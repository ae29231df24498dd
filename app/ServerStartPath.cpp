/*
 * Runs the start as a coroutine that waits for the list load, while the loader's events drive the
 * loading page and, on success, the two handlers here.
 */
#include "app/ServerStartPath.h"

#include <memory>
#include <utility>

#include "app/PageStack.h"
#include "app/StartLoadingPage.h"
#include "loading/FolderToSave.h"
#include "loading/HttpDownload.h"

namespace catalogue {

// Member order matters: _cacheFolder is declared before _loader, so it copies its path out of
// `place` before `place` is moved into the loader.
ServerStartPath::ServerStartPath(PageStack& mainPageStack, AddonPageDataStorage& storage,
                                 std::function<void()> showMainMenu, LoaderInFile::Place place)
    : _mainPageStack(mainPageStack),
      _storage(storage),
      _showMainMenu(std::move(showMainMenu)),
      _cacheFolder(place.cacheFolder),
      _loader(std::move(place)) {}

engine::Task<void> ServerStartPath::Start() {
    // No download runs yet: whatever temporary file is there was left by an interrupted run.
    HttpDownload::RemoveLeftovers(_cacheFolder.empty() ? FolderToSave::FolderPath() : _cacheFolder);
    _mainPageStack.ShowPageAndInsertAtIndex(
        std::make_shared<StartLoadingPage>(_mainPageStack, _loader), 0);
    // Both handlers are in place before Load, the storage first, so that the menu finds its
    // records.
    _loader.OnSuccessLoadEnd().Subscribe(this, &ServerStartPath::FillStorage);
    _loader.OnSuccessLoadEnd().Subscribe(this, &ServerStartPath::ShowMainMenu);
    co_await _loader.Load();
}

}  // namespace catalogue
