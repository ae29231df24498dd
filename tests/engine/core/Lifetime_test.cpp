/*
 * Checks that weak references turn empty once their target is destroyed, using std::optional to
 * end a target's life at a chosen point.
 */
#include "engine/core/Lifetime.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

struct Target : Lifetime {
    int value = 7;
};

TEST(LifetimeTest, WeakRefEmptiesWhenTargetDies) {
    std::optional<Target> target{std::in_place};
    WeakRef<Target> ref(&*target);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->value, 7);
    target.reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(LifetimeTest, CopyHasItsOwnLifetime) {
    Target original;
    std::optional<Target> copy{original};
    WeakRef<Target> toCopy(&*copy);
    WeakRef<Target> toOriginal(&original);
    // If the copy shared the lifetime of the original, toCopy would stay set here or toOriginal
    // would turn empty.
    copy.reset();
    EXPECT_FALSE(toCopy);
    EXPECT_TRUE(toOriginal);
}

TEST(LifetimeTest, DefaultWatchIsNeverAlive) {
    EXPECT_FALSE(LifetimeWatch{}.IsAlive());
}

}  // namespace
}  // namespace engine
