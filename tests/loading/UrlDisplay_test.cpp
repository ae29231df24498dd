// Addresses in messages: a user name and password are left out, everything else stays.

#include "loading/UrlDisplay.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/CaseNames.h"

namespace catalogue {
namespace {

struct AddressCase {
    const char* name;
    const char* url;
    const char* shown;
};

class UrlDisplayTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(UrlDisplayTest, LeavesOutOnlyTheCredentials) {
    EXPECT_EQ(UrlDisplay::WithoutCredentials(GetParam().url), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    UrlDisplay, UrlDisplayTest,
    ::testing::Values(
        AddressCase{"UserAndPassword", "http://shop:secret@127.0.0.1:8000/bucket/list.txt",
                    "http://127.0.0.1:8000/bucket/list.txt"},
        AddressCase{"UserOnly", "https://shop@bucket.example/list.txt",
                    "https://bucket.example/list.txt"},
        AddressCase{"AtSignInThePassword", "https://shop:p@ss@bucket.example/x",
                    "https://bucket.example/x"},
        AddressCase{"NoCredentials", "http://127.0.0.1:8000/bucket",
                    "http://127.0.0.1:8000/bucket"},
        AddressCase{"AtSignInThePath", "http://bucket.example/pictures/a@2x.png",
                    "http://bucket.example/pictures/a@2x.png"},
        AddressCase{"NoPath", "http://shop:secret@bucket.example", "http://bucket.example"},
        AddressCase{"NoScheme", "bucket.example/a@b", "bucket.example/a@b"}),
    testsupport::ByName());

}  // namespace
}  // namespace catalogue
