/*
 * Checks the loader of the instruction texts from two sides. The real asset file must load and
 * hold usable content for each offered type. Then a small valid file is written to a temporary
 * folder, one piece of its text is replaced per case, and loading must fail with a message that
 * tells where the damage is. Each damage case first loads the undamaged text, so a failure can be
 * put down to the replacement alone.
 */
#include "pages/InstructionContentFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>

#include "tests/support/CaseNames.h"

namespace catalogue::testing {
namespace {

namespace fs = std::filesystem;

TEST(InstructionContentFileTest, TheShippedFileHasIllustratedStepsForEveryOfferedType) {
    const InstructionContentFile content = InstructionContentFile::Load(
        fs::path(CATALOGUE_SOURCE_ASSETS_DIR) / InstructionContentFile::FileName);
    // Shaders has no lists and is left out here; asking for it throws, as the end of the test
    // checks.
    for (InstructionType type :
         {InstructionType::Addon, InstructionType::World, InstructionType::Skins}) {
        const InstructionBlockLists& lists = content.Of(type);
        for (const auto* blocks : {&lists.shortInstruction, &lists.longInstruction}) {
            // Stops the test before front() is called on an empty list, which would be undefined
            // behaviour.
            ASSERT_FALSE(blocks->empty());
            EXPECT_EQ(blocks->front().kind, InstructionBlockKind::Heading);
            int steps = 0;
            for (const InstructionBlock& block : *blocks) {
                if (block.kind == InstructionBlockKind::Step) {
                    ++steps;
                    // The path is tested as loaded, with no folder put in front, so the loader has
                    // to resolve it against the assets folder itself.
                    EXPECT_TRUE(fs::is_regular_file(block.picture)) << block.picture;
                }
            }
            EXPECT_GE(steps, 3) << "find the file, open it with the game, see it imported";
        }
        EXPECT_GT(lists.longInstruction.size(), lists.shortInstruction.size());
    }
    EXPECT_THROW(content.Of(InstructionType::Shaders), std::out_of_range);
}

// One edit of the good file: the first occurrence of `from` becomes `to`, and `expected` is a
// fragment the error message must contain.
struct DamageCase {
    const char* name;
    const char* from;  // replaced in the good file
    const char* to;
    const char* expected;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

class InstructionContentDamageTest : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the string must be writable, and
        // afterwards it holds the name of the folder that was created.
        std::string pattern = (fs::temp_directory_path() / "instructions-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        assets = pattern;
        fs::create_directories(assets / "instructions");
        // The step's picture has to exist or even the good file would be refused; these bytes are
        // no real image, so existence is enough.
        std::ofstream(assets / "instructions" / "step.jpg") << "picture";
    }
    void TearDown() override { fs::remove_all(assets); }

    // Order matters to the damage cases. Addon comes first and short before long, so a first-match
    // edit of a step lands in Addon.short[1], after the heading, while the first note is
    // Addon.long[1], after the step.
    static std::string Good() {
        const std::string step =
            R"({"kind": "step", "picture": "instructions/step.jpg",
                "title": {"English": "Get it", "Indonesian": "Dapatkan"},
                "text": {"English": "Tap.", "Indonesian": "Ketuk."}})";
        const std::string lists =
            R"({"short": [{"kind": "heading", "tags": [".mcpack"],
                           "title": {"English": "T", "Indonesian": "J"},
                           "text": {"English": "A", "Indonesian": "B"}}, )" +
            step + R"(], "long": [)" + step +
            R"(, {"kind": "note", "text": {"English": "N", "Indonesian": "C"}}]})";
        return R"({"Addon": )" + lists + R"(, "World": )" + lists + R"(, "Skins": )" + lists + "}";
    }

    fs::path Write(const std::string& text) const {
        const fs::path file = assets / "instructions" / "instructions.json";
        // The stream is a temporary that closes at the end of the statement, so the text is fully
        // on disk before the path is returned.
        std::ofstream(file) << text;
        return file;
    }

    fs::path assets;
};

TEST_P(InstructionContentDamageTest, FailsNamingTheFileTheBlockAndTheField) {
    const DamageCase damage = GetParam();
    ASSERT_NO_THROW(InstructionContentFile::Load(Write(Good())));
    std::string text = Good();
    const std::size_t at = text.find(damage.from);
    // Catches a case whose `from` text no longer occurs in the good file, before replace() is
    // given an invalid position.
    ASSERT_NE(at, std::string::npos) << damage.from;
    text.replace(at, std::string(damage.from).size(), damage.to);
    const fs::path file = Write(text);
    try {
        InstructionContentFile::Load(file);
        // Reached only when loading returned normally, which means the damage went unnoticed.
        ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(damage.expected), std::string::npos) << message;
    }
}

// EmptyList shows how an edit can keep the JSON valid: the first short list becomes empty and its
// old blocks move under the key "unused", so the complaint has to be about the block count.
// MissingType renames the Skins key, and the message must name the type that is now absent.
INSTANTIATE_TEST_SUITE_P(
    Damages, InstructionContentDamageTest,
    ::testing::Values(DamageCase{"NotJson", "{\"Addon\"", "{\"Addon\" nope", "not valid JSON"},
                      DamageCase{"MissingType", "\"Skins\": ", "\"Shaders\": ", "\"Skins\""},
                      DamageCase{"UnknownKind", "\"kind\": \"note\"", "\"kind\": \"tip\"",
                                 "Addon.long[1]: field \"kind\""},
                      DamageCase{"MissingIndonesian", "\"Tap.\", \"Indonesian\": \"Ketuk.\"",
                                 "\"Tap.\"",
                                 "Addon.short[1]: field \"text\": missing language \"Indonesian\""},
                      DamageCase{"UnknownLanguage", "\"Indonesian\": \"Dapatkan\"",
                                 "\"Klingon\": \"x\"", "unknown language \"Klingon\""},
                      DamageCase{"PictureOutsideTheAssets", "instructions/step.jpg", "../step.jpg",
                                 "leaves the assets folder"},
                      DamageCase{"AbsolutePicture", "instructions/step.jpg", "/etc/passwd",
                                 "not relative to the assets folder"},
                      DamageCase{"MissingPicture", "instructions/step.jpg", "instructions/none.jpg",
                                 "file instructions/none.jpg not found"},
                      DamageCase{"StepWithoutPicture", "\"picture\": \"instructions/step.jpg\",",
                                 "", "field \"picture\": missing"},
                      DamageCase{"FieldOfAnotherKind", "\"kind\": \"note\",",
                                 "\"kind\": \"note\", \"picture\": \"instructions/step.jpg\",",
                                 "field \"picture\": not a field of a note"},
                      DamageCase{"TooManyTags", "[\".mcpack\"]",
                                 "[\"a\", \"b\", \"c\", \"d\", \"e\", \"f\", \"g\"]",
                                 "field \"tags\""},
                      DamageCase{"EmptyList", "\"short\": [", "\"short\": [], \"unused\": [",
                                 "Addon.short: expected 1 to 40 blocks"}),
    testsupport::ByName());

}  // namespace
}  // namespace catalogue::testing
