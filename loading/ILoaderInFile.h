#pragma once
// A loader whose product is a file on the device.

#include <filesystem>
#include <optional>

#include "loading/ILoader.h"

class ILoaderInFile : public ILoader {
public:
    // Absolute path of the file left by the last successful load of this instance; none before.
    virtual const std::optional<std::filesystem::path>& PathToLoadedFile() const = 0;
    // The object can never be loaded here (its key is refused): trying again is no use.
    virtual bool IsRefused() const { return false; }
};
