#pragma once
// The remote start path of the start-up: the bucket's object list is fetched and parsed while the
// start loading page shows its progress; on success the storage is filled with remote records and
// the caller's ShowMainMenu runs, in that order. No interstitial is requested on this path. A
// failed fetch leaves the page's failure state, whose restart loads the list again with the same
// handlers. Temporary files that an interrupted run left in the cache folder are removed first.
// The caller starts loading ads first. Once filled, the storage's refresher asks for the list
// again and fills the storage anew when it changed. Main thread only.

#include <functional>

#include "data/AddonPageDataStorage.h"
#include "data/BucketObjectsLoader.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Task.h"

namespace catalogue {

class PageStack;

class ServerStartPath : public engine::Lifetime {
public:
    // The list and every record's parts come from `bucket`.
    ServerStartPath(PageStack& mainPageStack, AddonPageDataStorage& storage,
                    std::function<void()> showMainMenu, LoaderInFile::Place bucket);
    // Takes its refresher back from the storage.
    ~ServerStartPath();
    ServerStartPath(const ServerStartPath&) = delete;
    ServerStartPath& operator=(const ServerStartPath&) = delete;

    // Pushes the start loading page over the list's loader at index 0 and loads; completes when
    // the first load ends (its result is not used).
    engine::Task<void> Start();

    BucketObjectsLoader& Loader() { return _loader; }

private:
    void FillStorage();
    engine::Task<CatalogueRefresh> RefreshList();
    void ShowMainMenu() { _showMainMenu(); }

    PageStack& _mainPageStack;
    AddonPageDataStorage& _storage;
    std::function<void()> _showMainMenu;
    const LoaderInFile::Place _bucket;
    BucketObjectsLoader _loader;
};

}  // namespace catalogue
