/*
 * Checks which bucket addresses CheckedBucketURL accepts, and in what form it returns them.
 */
#include "data/BucketData.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace catalogue {
namespace {

TEST(BucketDataTest, TakesHttpAndHttpsAddressesWithoutTrailingSlashes) {
    EXPECT_EQ(BucketData::CheckedBucketURL("https://shop.example/bucket///"),
              "https://shop.example/bucket");
    // The scheme matches in either letter case and is returned as typed.
    EXPECT_EQ(BucketData::CheckedBucketURL("HTTP://127.0.0.1:8080"), "HTTP://127.0.0.1:8080");
}

TEST(BucketDataTest, RefusesOtherAddresses) {
    // Wrong or absent scheme, no host, query, fragment, space and line break.
    for (const char* url :
         {"", "ftp://host/bucket", "file:///etc", "host/bucket", "http://", "https:///path",
          "http://host/bucket?x=1", "http://host/a#b", "http://host/a b", "http://host/\n"}) {
        EXPECT_THROW(BucketData::CheckedBucketURL(url), std::invalid_argument) << url;
    }
}

}  // namespace
}  // namespace catalogue
