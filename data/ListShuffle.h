#pragma once
// Shuffles a list in place, every order equally likely (Fisher–Yates), with a generator of its own
// seeded from the clock; safe to call from any thread.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iterator>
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
        std::mt19937_64 random(static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
        const auto first = std::ranges::begin(toShuffle);
        for (std::size_t i = 0; i + 1 < count; ++i) {
            std::uniform_int_distribution<std::size_t> pick(i, count - 1);
            std::ranges::iter_swap(
                first + static_cast<std::ranges::range_difference_t<List>>(i),
                first + static_cast<std::ranges::range_difference_t<List>>(pick(random)));
        }
    }
};

}  // namespace catalogue
