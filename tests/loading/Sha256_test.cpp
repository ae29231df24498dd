#include "loading/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace catalogue {
namespace {

TEST(Sha256Test, MatchesKnownDigestsWholeOrInPieces) {
    EXPECT_EQ(Sha256::Hex(Sha256::Of("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::Hex(Sha256::Of("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string million(1000000, 'a');
    Sha256 pieces;
    for (std::size_t at = 0; at < million.size(); at += 999) {
        pieces.Add(million.data() + at, std::min<std::size_t>(999, million.size() - at));
    }
    EXPECT_EQ(Sha256::Hex(pieces.Finish()),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // Finish starts a new text.
    EXPECT_EQ(pieces.Finish(), Sha256::Of(""));
}

TEST(Sha256Test, ReadsHexOfEitherCaseAndNothingElse) {
    const auto digest = Sha256::Of("abc");
    std::string upper = Sha256::Hex(digest);
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(Sha256::FromHex(upper), digest);
    EXPECT_EQ(Sha256::FromHex(upper.substr(1)), std::nullopt);
    EXPECT_EQ(Sha256::FromHex(upper + "0"), std::nullopt);
    upper[10] = 'g';
    EXPECT_EQ(Sha256::FromHex(upper), std::nullopt);
}

}  // namespace
}  // namespace catalogue
