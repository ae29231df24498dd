/*
 * Checks how ServerTextFiles reads lists of texts by language out of JSON files for an add-on's
 * name, short description and description. Texts in unknown languages are left out, whereas a file
 * of the wrong shape throws runtime_error.
 */
#include "data/ServerTextFiles.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace catalogue {
namespace {

using engine::SystemLanguage;

TEST(ServerTextFilesTest, ReadsTheNameAndShortDescriptionByNumberOrName) {
    // One text serves both parsers, as each picks its own member and ignores the rest. A language
    // may be a number, 10 being English, or a name in any case; member names also match in any
    // case.
    const char* file =
        "\xEF\xBB\xBF"
        R"({"name": [{"Language": 10, "Item": "Sky Castle"},
                                   {"language": "indonesian", "ITEM": "Kastil Langit"}],
                          "ShortDescription": [{"Language": 10, "Item": "Up high."}],
                          "Extra": true})";
    EXPECT_EQ(ServerTextFiles::ParseAddonName(file).Name,
              (std::vector<LocalizedString>{{SystemLanguage::English, "Sky Castle"},
                                            {SystemLanguage::Indonesian, "Kastil Langit"}}));
    EXPECT_EQ(ServerTextFiles::ParseAddonShortDescription(file).ShortDescription,
              (std::vector<LocalizedString>{{SystemLanguage::English, "Up high."}}));
    // A file without a short description gives an empty list, unlike one without a name, which is
    // refused below.
    EXPECT_TRUE(
        ServerTextFiles::ParseAddonShortDescription(R"({"Name": []})").ShortDescription.empty());
}

TEST(ServerTextFilesTest, ReadsTheDescriptionWithOrWithoutVersions) {
    const AddonTextFill full = ServerTextFiles::ParseAddonTextFill(
        R"({"Description": [{"Language": 10, "Item": "Long text"}],
            "SupportedVersions": [{"Language": 10, "Item": "1.20"}]})");
    EXPECT_EQ(full.Description[0].Item, "Long text");
    EXPECT_TRUE(full.IsSupportedVersionsExist());
    const AddonTextFill bare =
        ServerTextFiles::ParseAddonTextFill(R"({"Description": [], "SupportedVersions": null})");
    // A null counts as absent, so there is no value instead of an empty list.
    EXPECT_FALSE(bare.SupportedVersions.has_value());
}

TEST(ServerTextFilesTest, LeavesOutOnlyTheTextsInLanguagesItDoesNotKnow) {
    // 999, -1 and "Klingon" have a valid type but no matching language, so just their texts go.
    const char* file = R"({"Name": [{"Language": 999, "Item": "x"}, {"Language": 10, "Item": "Sky"},
                                    {"Language": "Klingon", "Item": "y"}, {"Language": -1, "Item": "z"}]})";
    EXPECT_EQ(ServerTextFiles::ParseAddonName(file).Name,
              (std::vector<LocalizedString>{{SystemLanguage::English, "Sky"}}));
}

TEST(ServerTextFilesTest, RefusesDamagedFiles) {
    // A language of true is damage, not an unknown language, because it is neither a number nor a
    // string.
    for (const char* file :
         {"", "not json", "[]", R"({"Name": "Sky"})", R"({"Name": [{"Language": 10}]})",
          R"({"Name": [{"Language": true, "Item": "x"}]})", R"({"Name": [5]})",
          R"({"NoName": []})"}) {
        EXPECT_THROW(ServerTextFiles::ParseAddonName(file), std::runtime_error) << file;
    }
    EXPECT_THROW(ServerTextFiles::ParseAddonTextFill(R"({"SupportedVersions": []})"),
                 std::runtime_error);
}

}  // namespace
}  // namespace catalogue
