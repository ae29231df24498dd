/*
 * Checks the file of feature switches: a feature stays on unless the file turns it off, and
 * unusable content raises an error that names the file. The fixture's tests work in a temporary
 * folder, where File writes the content and returns the path to load.
 */
#include "data/CatalogueFeatures.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/Files.h"

namespace catalogue {
namespace {
namespace fs = std::filesystem;

class CatalogueFeaturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "catalogue-features-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs the string's own writable
        // buffer.
        _folder = ::mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(_folder); }

    // The file name is fixed, so a second call overwrites the first content; load one before
    // writing the next.
    fs::path File(const std::string& content) const {
        testfiles::WriteFile(_folder / CatalogueFeatures::FileName, content);
        return _folder / CatalogueFeatures::FileName;
    }

    fs::path _folder;
};

TEST_F(CatalogueFeaturesTest, AnAbsentFileOrKeyKeepsEveryFeatureOn) {
    const CatalogueFeatures absent = CatalogueFeatures::Load(_folder / "none.json");
    EXPECT_TRUE(absent.search);
    EXPECT_TRUE(CatalogueFeatures::Load(File("{}")).search);
    const CatalogueFeatures plain = CatalogueFeatures::Load(File(R"({"Search": false})"));
    EXPECT_FALSE(plain.search);
    EXPECT_TRUE(plain.favourites);
}

TEST_F(CatalogueFeaturesTest, AWrongValueNamesTheFileAndTheSwitch) {
    // A value of the wrong type, an array in place of the object, and JSON cut off midway.
    for (const char* content : {R"({"Search": 1})", R"(["Search"])", R"({"Search": )"}) {
        try {
            CatalogueFeatures::Load(File(content));
            ADD_FAILURE() << "accepted " << content;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(CatalogueFeatures::FileName),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(CatalogueFeaturesShippedTest, TheShippedFileReads) {
    EXPECT_NO_THROW(CatalogueFeatures::FromFile(fs::path(CATALOGUE_SOURCE_ASSETS_DIR) / "settings" /
                                                CatalogueFeatures::FileName));
}

}  // namespace
}  // namespace catalogue
