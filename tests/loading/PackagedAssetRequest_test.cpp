#include "loading/PackagedAssetRequest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/Files.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;

// Large enough that the copy takes many chunks, so its progress can be seen part way.
constexpr std::size_t LargeFileBytes = 16u << 20;
// The copy may run from start to end while the polling thread waits for a processor; a few fresh
// copies make seeing it part way certain in practice.
constexpr int Attempts = 5;

class PackagedAssetRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("packaged-request-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        testfiles::WriteFile(folder / "source.bin", std::string(LargeFileBytes, 'x'));
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(PackagedAssetRequestTest, ProgressRisesThroughTheCopyToOne) {
    bool seenPartWay = false;
    for (int attempt = 0; attempt < Attempts && !seenPartWay; ++attempt) {
        fs::remove(folder / "copy.bin");
        PackagedAssetRequest request(folder / "source.bin", folder / "copy.bin");
        std::vector<float> seen = {request.DownloadProgress()};
        request.Send();
        while (request.GetResult() == PackagedAssetRequest::Result::InProgress) {
            if (const float progress = request.DownloadProgress(); progress != seen.back()) {
                seen.push_back(progress);
            }
        }
        ASSERT_EQ(request.GetResult(), PackagedAssetRequest::Result::Success) << request.Error();
        seen.push_back(request.DownloadProgress());
        EXPECT_EQ(seen.front(), 0.0f);
        EXPECT_EQ(seen.back(), 1.0f);
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        seenPartWay = std::any_of(seen.begin(), seen.end(), [](float progress) {
            return progress > 0.0f && progress < 1.0f;
        });
    }
    EXPECT_TRUE(seenPartWay) << "no copy of " << LargeFileBytes
                             << " bytes ever showed progress between 0 and 1";
    EXPECT_EQ(fs::file_size(folder / "copy.bin"), LargeFileBytes);
}

}  // namespace
}  // namespace catalogue
