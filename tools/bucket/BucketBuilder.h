#pragma once
// Turns the packaged catalogue into a bucket folder that any static web server or S3-compatible
// store serves as it is: the object list "objectsList.txt", one name file and one description file
// per add-on (JSON of localized strings, languages by number), and the pictures and add-on files
// under the same paths as in the assets folder. Every key is checked as the app checks it, every
// file is written to a temporary name and renamed into place, so a failed run leaves earlier files
// whole. Copied files keep their source's time, which the list gives for each add-on file as
// LastModified (an HTTP date); a file that already holds its content is not rewritten, so a
// rebuild changes the times only of what changed.

#include <cstdint>
#include <filesystem>

namespace bucket {

struct BucketSummary {
    int addons = 0;
    int files = 0;
    std::uintmax_t bytes = 0;
};

class BucketBuilder {
public:
    // Throws std::runtime_error naming the file and what is wrong: a damaged catalogue, a refused
    // key, a failed write, or an output folder that holds other things than a bucket.
    static BucketSummary Build(const std::filesystem::path& assetsFolder,
                               const std::filesystem::path& bucketFolder);
};

}  // namespace bucket
