#pragma once
// Shuffles a list in place, every order equally likely (Fisher–Yates), with a generator of its own
// seeded from the clock, or from a fixed seed when the run asks for a reproducible catalogue; safe
// to call from any thread.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <ranges>

namespace catalogue {

class ListShuffle {
public:
    template <class List>
    requires std::ranges::random_access_range<List> && std::ranges::sized_range<List>
    static void Shuffle(List& toShuffle) {
        const auto count = static_cast<std::size_t>(std::ranges::size(toShuffle));
        if (count < 2) {
            return;
        }
        std::mt19937_64 random(NextSeed());
        const auto first = std::ranges::begin(toShuffle);
        for (std::size_t i = 0; i + 1 < count; ++i) {
            std::uniform_int_distribution<std::size_t> pick(i, count - 1);
            std::ranges::iter_swap(
                first + static_cast<std::ranges::range_difference_t<List>>(i),
                first + static_cast<std::ranges::range_difference_t<List>>(pick(random)));
        }
    }

    // Every later shuffle starts from `seed`, so the same list always comes out in the same order;
    // none goes back to the clock. Set it before any worker shuffles.
    static void SetFixedSeed(std::optional<std::uint64_t> seed) {
        FixedSeed().store(seed.value_or(0));
        HasFixedSeed().store(seed.has_value());
    }

private:
    static std::uint64_t NextSeed() {
        if (HasFixedSeed().load()) {
            return FixedSeed().load();
        }
        return static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }
    static std::atomic<std::uint64_t>& FixedSeed() {
        static std::atomic<std::uint64_t> seed{0};
        return seed;
    }
    static std::atomic<bool>& HasFixedSeed() {
        static std::atomic<bool> has{false};
        return has;
    }
};

}  // namespace catalogue
