/*
 * Checks how a JSON catalogue of add-ons is loaded into page data, and which message a damaged one
 * gives. GoodCatalogue builds a valid document in memory, and the fixture creates the files it
 * names, because Load looks for them in the catalogue's own folder. A test writes the document to
 * the fixture's path, whole or with one fault, and then loads it. The last test loads through the
 * container component, which must keep its list when a load fails.
 */
#include "data/CatalogueFile.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include "tests/support/Files.h"

#include <nlohmann/json.hpp>

#include "data/AddonPageDataElementsContainer.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;
using engine::SystemLanguage;
using nlohmann::json;
using testfiles::ReadFile;
using testfiles::WriteFile;

// A text field as the file holds it, keyed by language name. Both languages are required: a field
// lacking one is refused.
json Texts(const std::string& english, const std::string& indonesian) {
    return {{"English", english}, {"Indonesian", indonesian}};
}

// Two add-ons whose files all exist: the second has no versions, no gallery and a backslash path.
json GoodCatalogue() {
    // nlohmann::json turns a braced list into an object when every element is a pair starting with
    // a string, and into an array otherwise. So the list under "addons" becomes an array of two
    // objects. The empty gallery is spelled json::array() because empty braces would not make an
    // array.
    return {{"addons",
             {{{"id", "sky-castle"},
               {"name", Texts("Sky Castle", "Kastil Langit")},
               {"shortDescription", Texts("A castle", "Sebuah kastil")},
               {"description", Texts("<b>Towers</b>\nGates", "<b>Menara</b>\nGerbang")},
               {"supportedVersions", Texts("1.20 – 1.21", "1.20 – 1.21")},
               {"preview", "pictures/sky-castle/preview.jpg"},
               {"images", {"pictures/sky-castle/1.jpg", "pictures/sky-castle/2.jpg"}},
               {"file", "addons/sky-castle.mcaddon"},
               {"Category", "World"}},
              {{"id", "dragons"},
               {"name", Texts("Dragons", "Naga")},
               {"shortDescription", Texts("Fire", "Api")},
               {"description", Texts("Wings", "Sayap")},
               {"preview", "pictures/dragons/preview.jpg"},
               {"images", json::array()},
               {"file", "addons\\dragons.mcpack"}}}}};
}

class CatalogueFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::SetCurrent();
        // The process id and the test's name keep tests that run side by side out of each other's
        // folders. Whatever an earlier run left under the same name is removed first.
        root = fs::path(::testing::TempDir()) /
               ("catalogue-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // Every file that GoodCatalogue names. Their content is no real picture or archive, as
        // loading only needs them to exist. The path written there as addons\dragons.mcpack is
        // found here with a forward slash.
        for (const char* file : {"pictures/sky-castle/preview.jpg", "pictures/sky-castle/1.jpg",
                                 "pictures/sky-castle/2.jpg", "pictures/dragons/preview.jpg",
                                 "addons/sky-castle.mcaddon", "addons/dragons.mcpack"}) {
            WriteFile(root / file, "bytes");
        }
        file = root / "catalogue.json";
    }

    void TearDown() override { fs::remove_all(root); }

    // The message Load throws, or none.
    std::optional<std::string> LoadError() const {
        // Only runtime_error becomes a message; an exception of another type leaves this method
        // and fails the test. An empty result means that the catalogue was accepted.
        try {
            CatalogueFile::Load(file);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return std::nullopt;
    }

    fs::path root;
    fs::path file;
};

TEST_F(CatalogueFileTest, LoadsEveryEntryInOrder) {
    WriteFile(file, GoodCatalogue().dump());
    const auto entries = CatalogueFile::Load(file);

    // An ASSERT, since the checks below index both entries.
    ASSERT_EQ(entries.size(), 2u);
    const AddonPageDataElements& castle = entries[0];
    // The texts come out with English first, so at(0) below is English and at(1) Indonesian.
    EXPECT_EQ(castle.AddonName.Name,
              (std::vector<LocalizedString>{{SystemLanguage::English, "Sky Castle"},
                                            {SystemLanguage::Indonesian, "Kastil Langit"}}));
    EXPECT_EQ(castle.AddonShortDescription.ShortDescription.at(1).Item, "Sebuah kastil");
    EXPECT_EQ(castle.AddonTextFill.Description.at(0).Item, "<b>Towers</b>\nGates");
    ASSERT_TRUE(castle.AddonTextFill.IsSupportedVersionsExist());
    EXPECT_EQ(castle.AddonTextFill.SupportedVersions->at(0).Item, "1.20 – 1.21");
    EXPECT_EQ(castle.Images.size(), 2u);
    EXPECT_EQ(castle.Category, "World");
    // An absent Category loads as an empty string, while absent supportedVersions leave the
    // optional without a value.
    EXPECT_EQ(entries[1].Category, "");
    EXPECT_EQ(castle.AddonFileName, "addons/sky-castle.mcaddon");

    const AddonPageDataElements& dragons = entries[1];
    EXPECT_FALSE(dragons.AddonTextFill.SupportedVersions.has_value());
    EXPECT_TRUE(dragons.Images.empty());
    EXPECT_EQ(dragons.AddonFileName, "addons\\dragons.mcpack") << "kept as authored";
}

struct BrokenCase {
    const char* what;
    // Edits a valid catalogue in place, so a case holds just the one fault it is named after.
    std::function<void(json&)> damage;
    // Follows the file's path.
    std::string message;
};

TEST_F(CatalogueFileTest, ADamagedCatalogueNamesTheEntryAndTheField) {
    // Entries count from 0, and the id follows in brackets only once it has itself been accepted:
    // a missing or malformed id gives "entry 1", a later fault "entry 1 (dragons)". A path is
    // judged before its file is looked for, so ../secret.jpg is reported as leaving the folder,
    // not as missing. Backslashes separate folders too: pictures\..\..\x.jpg goes down one level
    // and up two.
    const std::vector<BrokenCase> cases = {
        {"no list", [](json& c) { c = json::object(); },
         ": expected an object with an \"addons\" array"},
        {"empty list", [](json& c) { c["addons"] = json::array(); },
         ": \"addons\" lists no add-on"},
        {"entry not an object", [](json& c) { c["addons"][1] = 5; },
         ": entry 1: expected an object"},
        {"no id", [](json& c) { c["addons"][1].erase("id"); }, ": entry 1: field \"id\": missing"},
        {"bad id", [](json& c) { c["addons"][1]["id"] = "Sky Castle"; },
         ": entry 1: field \"id\": \"Sky Castle\" is not made of a-z, 0-9 and '-'"},
        {"duplicate id", [](json& c) { c["addons"][1]["id"] = "sky-castle"; },
         ": entry 1 (sky-castle): field \"id\": duplicate of entry 0"},
        {"missing language", [](json& c) { c["addons"][1]["name"].erase("Indonesian"); },
         ": entry 1 (dragons): field \"name\": missing language \"Indonesian\""},
        {"empty name", [](json& c) { c["addons"][1]["name"]["English"] = ""; },
         ": entry 1 (dragons): field \"name\": language \"English\": empty text"},
        {"text not a string", [](json& c) { c["addons"][0]["shortDescription"]["English"] = 3; },
         ": entry 0 (sky-castle): field \"shortDescription\": language \"English\": expected a "
         "string"},
        {"unknown language", [](json& c) { c["addons"][1]["description"]["Klingon"] = "x"; },
         ": entry 1 (dragons): field \"description\": unknown language \"Klingon\""},
        {"texts not an object", [](json& c) { c["addons"][1]["name"] = "Dragons"; },
         ": entry 1 (dragons): field \"name\": expected an object of texts by language name"},
        {"versions lack a language",
         [](json& c) { c["addons"][0]["supportedVersions"].erase("English"); },
         ": entry 0 (sky-castle): field \"supportedVersions\": missing language \"English\""},
        {"no short description", [](json& c) { c["addons"][1].erase("shortDescription"); },
         ": entry 1 (dragons): field \"shortDescription\": missing"},
        {"picture not found", [](json& c) { c["addons"][0]["preview"] = "pictures/x.jpg"; },
         ": entry 0 (sky-castle): field \"preview\": file pictures/x.jpg not found"},
        {"picture outside assets", [](json& c) { c["addons"][0]["preview"] = "../secret.jpg"; },
         ": entry 0 (sky-castle): field \"preview\": path ../secret.jpg leaves the assets folder"},
        {"backslashes outside assets",
         [](json& c) { c["addons"][0]["images"][1] = "pictures\\..\\..\\x.jpg"; },
         ": entry 0 (sky-castle): field \"images[1]\": path pictures\\..\\..\\x.jpg leaves the "
         "assets folder"},
        {"images not a list", [](json& c) { c["addons"][0]["images"] = "pictures/1.jpg"; },
         ": entry 0 (sky-castle): field \"images\": expected an array of paths"},
        {"absolute add-on file", [](json& c) { c["addons"][1]["file"] = "/etc/passwd"; },
         ": entry 1 (dragons): field \"file\": path /etc/passwd is not relative to the assets "
         "folder"},
        {"add-on file not found", [](json& c) { c["addons"][1]["file"] = "addons\\none.mcpack"; },
         ": entry 1 (dragons): field \"file\": file addons\\none.mcpack not found"},
        {"category not a string", [](json& c) { c["addons"][1]["Category"] = 3; },
         ": entry 1 (dragons): field \"Category\": expected a string of at most 64 bytes"},
        {"misspelt field", [](json& c) { c["addons"][1]["imagse"] = json::array(); },
         ": entry 1 (dragons): field \"imagse\": unknown field"},
    };
    for (const BrokenCase& broken : cases) {
        // Built anew for each case, so that no damage carries over to the next.
        json catalogue = GoodCatalogue();
        broken.damage(catalogue);
        WriteFile(file, catalogue.dump());
        // The whole message is compared, so a change of wording in the loader needs the same
        // change in the table. A catalogue accepted by mistake yields no message and fails here as
        // well.
        EXPECT_EQ(LoadError(), file.string() + broken.message) << broken.what;
    }
}

TEST_F(CatalogueFileTest, AnUnreadableOrInvalidFileIsNamed) {
    // SetUp only names the path; nothing has been written there yet.
    EXPECT_EQ(LoadError(), file.string() + ": cannot be read");

    WriteFile(file, "{\n  \"addons\": [\n");
    const auto error = LoadError();
    ASSERT_TRUE(error.has_value());
    // rfind from position 0 can match only at the start, which makes this a prefix test. The rest
    // of the message is left open except for the line number.
    EXPECT_EQ(error->rfind(file.string() + ": not valid JSON: ", 0), 0u) << *error;
    EXPECT_NE(error->find("line 3"), std::string::npos) << *error;
}

TEST_F(CatalogueFileTest, TheContainerKeepsItsListWhenACatalogueIsDamaged) {
    engine::Scene scene;
    auto* container =
        scene.CreateObject("catalogue").AddComponent<AddonPageDataElementsContainer>();
    WriteFile(file, GoodCatalogue().dump());
    container->LoadCatalogue(file);
    ASSERT_EQ(container->AddonPagesDataElements.size(), 2u);

    // Valid JSON, but an array where an object is expected. The load must throw without touching
    // the list from the first load, so its two entries remain.
    WriteFile(file, "[]");
    EXPECT_THROW(container->LoadCatalogue(file), std::runtime_error);
    EXPECT_EQ(container->AddonPagesDataElements.size(), 2u);
}

}  // namespace
}  // namespace catalogue
