/*
 * Checks that BucketData stores http and https addresses and refuses the rest; the address is
 * static state, so it carries over from one call to the next.
 */
#include "data/BucketData.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace catalogue {
namespace {

TEST(BucketDataTest, TakesHttpAndHttpsAddressesWithoutTrailingSlashes) {
    BucketData::SetBucketURL("https://shop.example/bucket///");
    EXPECT_EQ(BucketData::BucketURL(), "https://shop.example/bucket");
    BucketData::SetBucketURL("HTTP://127.0.0.1:8080");
    EXPECT_EQ(BucketData::BucketURL(), "HTTP://127.0.0.1:8080");
}

TEST(BucketDataTest, RefusesOtherAddressesAndKeepsTheLastGoodOne) {
    BucketData::SetBucketURL("http://127.0.0.1:1/kept");
    // Each of these lacks an http or https scheme or a host, or else carries a query, a fragment,
    // a space or a line break.
    for (const char* url :
         {"", "ftp://host/bucket", "file:///etc", "host/bucket", "http://", "https:///path",
          "http://host/bucket?x=1", "http://host/a#b", "http://host/a b", "http://host/\n"}) {
        EXPECT_THROW(BucketData::SetBucketURL(url), std::invalid_argument) << url;
    }
    EXPECT_EQ(BucketData::BucketURL(), "http://127.0.0.1:1/kept");
}

}  // namespace
}  // namespace catalogue
