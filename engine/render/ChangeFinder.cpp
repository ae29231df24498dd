#include "engine/render/ChangeFinder.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {
constexpr int Unmatched = -1;

// For each primitive of `now`, the index of the same primitive in `before`, or Unmatched.
// Repeated primitives pair up in order.
std::vector<int> MatchPrimitives(std::span<const PrimitiveSignature> before,
                                 std::span<const PrimitiveSignature> now,
                                 std::vector<bool>& beforeMatched) {
    std::vector<std::pair<std::uint64_t, int>> byHash;
    byHash.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        byHash.emplace_back(before[i].hash, static_cast<int>(i));
    }
    std::sort(byHash.begin(), byHash.end());
    std::vector<int> matches(now.size(), Unmatched);
    beforeMatched.assign(before.size(), false);
    for (std::size_t i = 0; i < now.size(); ++i) {
        auto it = std::lower_bound(byHash.begin(), byHash.end(),
                                   std::pair<std::uint64_t, int>{now[i].hash, -1});
        for (; it != byHash.end() && it->first == now[i].hash; ++it) {
            const int candidate = it->second;
            if (!beforeMatched[candidate] && before[candidate].bounds == now[i].bounds) {
                beforeMatched[candidate] = true;
                matches[i] = candidate;
                break;
            }
        }
    }
    return matches;
}

// Marks the matched primitives of `now` whose old indices form a longest increasing run.
std::vector<bool> KeptInOrder(const std::vector<int>& matches) {
    std::vector<int> tailIndex;  // tailIndex[k]: position in `matches` ending a run of length k+1
    std::vector<int> previous(matches.size(), Unmatched);
    for (std::size_t i = 0; i < matches.size(); ++i) {
        if (matches[i] == Unmatched) {
            continue;
        }
        const auto place =
            std::lower_bound(tailIndex.begin(), tailIndex.end(), matches[i],
                             [&](int position, int value) { return matches[position] < value; });
        if (place != tailIndex.begin()) {
            previous[i] = *(place - 1);
        }
        if (place == tailIndex.end()) {
            tailIndex.push_back(static_cast<int>(i));
        } else {
            *place = static_cast<int>(i);
        }
    }
    std::vector<bool> kept(matches.size(), false);
    for (int at = tailIndex.empty() ? Unmatched : tailIndex.back(); at != Unmatched;
         at = previous[at]) {
        kept[at] = true;
    }
    return kept;
}
}  // namespace

void ChangeFinder::AddChanges(std::span<const PrimitiveSignature> before,
                              std::span<const PrimitiveSignature> now, DirtyRegion& dirty) {
    std::vector<bool> beforeMatched;
    const std::vector<int> matches = MatchPrimitives(before, now, beforeMatched);
    const std::vector<bool> kept = KeptInOrder(matches);
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!kept[i]) {
            dirty.Add(now[i].bounds);
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!beforeMatched[i]) {
            dirty.Add(before[i].bounds);
        }
    }
}

}  // namespace engine
