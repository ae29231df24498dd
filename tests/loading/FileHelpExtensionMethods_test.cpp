/*
 * Checks two helpers for lists of paths: one orders them by the integer in the file name, the
 * other tells whether a list is free of repeats.
 */
#include "loading/FileHelpExtensionMethods.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace catalogue {
namespace {

using Paths = std::vector<std::string>;

TEST(FileHelpExtensionMethodsTest, SortsByTheNumberInTheFileNameStably) {
    // 2.png and 02.jpg both count as 2, so they must keep their input order.
    const Paths input{"b/10.png", "a/2.png", "c/1.png", "d/02.jpg", "-3.png"};
    EXPECT_EQ(FileHelpExtensionMethods::SortByNumericInFile(input),
              (Paths{"-3.png", "c/1.png", "a/2.png", "d/02.jpg", "b/10.png"}));
    EXPECT_EQ(input[0], "b/10.png") << "the input is not changed";
}

TEST(FileHelpExtensionMethodsTest, FileNameThatIsNotAnIntegerIsAFormatError) {
    // 4294967296 is 2 to the power 32: all digits, yet too large for 32 bits, so it must fail and
    // not wrap to 0.
    for (const char* bad : {"a/x.png", "1x.png", ".png", "4294967296.png", "1.5.png"}) {
        const Paths input{"1.png", bad};
        EXPECT_THROW(FileHelpExtensionMethods::SortByNumericInFile(input), std::invalid_argument)
            << bad;
    }
}

TEST(FileHelpExtensionMethodsTest, UniqueWhenNoTwoNamesAreEqual) {
    EXPECT_TRUE(FileHelpExtensionMethods::IsElementsUnique(Paths{}));
    EXPECT_TRUE(FileHelpExtensionMethods::IsElementsUnique(Paths{"a", "A", "b"}));
    EXPECT_FALSE(FileHelpExtensionMethods::IsElementsUnique(Paths{"a", "b", "a"}));
}

}  // namespace
}  // namespace catalogue
