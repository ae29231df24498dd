// Whether an add-on file is a whole zip archive, for files whole, cut short and damaged.

#include "loading/AddonArchiveCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/Files.h"
#include "tests/support/ZipArchive.h"

namespace {

namespace fs = std::filesystem;

struct ArchiveCase {
    const char* name;
    // A function rather than a string, so the bytes are built only when the case runs.
    std::function<std::string()> bytes;
    bool isWhole;
};

// GoogleTest finds this by argument type and prints the case name instead of the struct's raw
// bytes.
void PrintTo(const ArchiveCase& archive, std::ostream* out) {
    *out << archive.name;
}

// The long second entry makes room for the case that removes bytes 100 to 599; substr would throw
// if the archive were shorter than 600 bytes.
std::string Archive() {
    return testfiles::ZipArchive({{"manifest.json", "{\"format_version\": 2}"},
                                  {"textures/castle.png", std::string(3000, 'p')}});
}

class AddonArchiveCheckTest : public ::testing::TestWithParam<ArchiveCase> {};

TEST_P(AddonArchiveCheckTest, TellsAWholeArchiveFromADamagedOne) {
    // The process id and the case name keep test runs in parallel processes from sharing a file.
    const fs::path file = fs::temp_directory_path() /
                          ("archive-check-" + std::to_string(::getpid()) + GetParam().name);
    testfiles::WriteFile(file, GetParam().bytes());
    const std::optional<std::string> problem = AddonArchiveCheck::Problem(file);
    // On a mismatch the message shows the problem found, or "whole" if there was none.
    EXPECT_EQ(!problem.has_value(), GetParam().isWhole) << problem.value_or("whole");
    fs::remove(file);
}

// An archive without entries is whole, while a file of no bytes is not. Extra bytes at the end are
// accepted only when the archive declares them as its comment.
INSTANTIATE_TEST_SUITE_P(
    AddonArchiveCheck, AddonArchiveCheckTest,
    ::testing::Values(ArchiveCase{"Whole", Archive, true},
                      ArchiveCase{"Empty archive", [] { return testfiles::ZipArchive({}); }, true},
                      ArchiveCase{"With a comment",
                                  [] {
                                      std::string bytes = Archive();
                                      // A zip without a comment ends in a two-byte comment length,
                                      // low byte first. Setting that byte to 5 declares the five
                                      // letters of "hello" appended next.
                                      bytes[bytes.size() - 2] = 5;
                                      return bytes + "hello";
                                  },
                                  true},
                      ArchiveCase{"Cut short by one byte",
                                  [] {
                                      const std::string bytes = Archive();
                                      return bytes.substr(0, bytes.size() - 1);
                                  },
                                  false},
                      ArchiveCase{"Cut in half",
                                  [] {
                                      const std::string bytes = Archive();
                                      return bytes.substr(0, bytes.size() / 2);
                                  },
                                  false},
                      ArchiveCase{"Bytes appended", [] { return Archive() + "trailing"; }, false},
                      ArchiveCase{"Data lost in the middle",
                                  [] {
                                      const std::string bytes = Archive();
                                      // Removes 500 bytes but keeps the end of the file, so
                                      // looking for the end record alone would not notice the
                                      // loss.
                                      return bytes.substr(0, 100) + bytes.substr(600);
                                  },
                                  false},
                      ArchiveCase{"A directory entry overwritten",
                                  [] {
                                      std::string bytes = Archive();
                                      // The search from the back finds the signature of the last
                                      // central directory entry, so the entries before it stay
                                      // intact.
                                      const std::size_t entry =
                                          bytes.rfind(std::string("PK\x01\x02", 4));
                                      bytes[entry + 2] = 'X';
                                      return bytes;
                                  },
                                  false},
                      ArchiveCase{"Not an archive", [] { return std::string("add-on archive"); },
                                  false},
                      ArchiveCase{"Empty file", [] { return std::string(); }, false}),
    [](const auto& testInfo) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "Cut in half"
        // becomes "Cutinhalf".
        std::string name = testInfo.param.name;
        std::erase(name, ' ');
        std::erase(name, '-');
        return name;
    });

// A file that cannot be found must come back as a problem, not as an exception.
TEST(AddonArchiveCheckMissingTest, AMissingFileIsAProblem) {
    EXPECT_TRUE(AddonArchiveCheck::Problem("/no/such/add-on.mcaddon").has_value());
}

}  // namespace
