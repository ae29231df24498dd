#pragma once
// Where the app's store page is, from the packaged settings file "settings/store.json":
//   {"storeWebHost": "https://play.google.com", "applicationId": "com.example.app"}
// The page's address is the host, the path "/store/apps/details" and the query "id" set to the
// application's identifier. A key left out keeps its built-in value; the file may be absent.

#include <filesystem>
#include <string>

namespace catalogue {

class StoreSettings {
public:
    static constexpr const char* FileName = "store.json";
    static constexpr const char* DefaultStoreWebHost = "https://play.google.com";
    static constexpr const char* DefaultApplicationId = "com.addoncatalogue.app";

    // An http or https address without a path, e.g. "https://play.google.com".
    std::string storeWebHost = DefaultStoreWebHost;
    // Letters, digits, '_' and '.', as package identifiers are.
    std::string applicationId = DefaultApplicationId;

    std::string AppBundleUrl() const;

    // Throws std::runtime_error naming the file and the entry that is wrong.
    static StoreSettings FromFile(const std::filesystem::path& file);
    // FromFile when the file exists, the built-in values when it does not.
    static StoreSettings Load(const std::filesystem::path& file);
};

}  // namespace catalogue
