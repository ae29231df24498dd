/*
 * Turns two lists of primitive signatures into dirty areas. AddChanges trims what both frames
 * share at either end, Match pairs up the middle, KeepLongestOrderedRun picks the pairs still in
 * order, and the bounds of the rest go into the region. The steps pass results through member
 * vectors that are refilled on each run and index the trimmed middle, not the whole frames.
 */
#include "engine/render/ChangeFinder.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int Unmatched = -1;
}  // namespace

// For each primitive of `now`, the index of the same primitive in `before`; repeated primitives
// pair up in order.
void ChangeFinder::Match(std::span<const PrimitiveSignature> before,
                         std::span<const PrimitiveSignature> now) {
    _byHash.clear();
    for (std::size_t i = 0; i < before.size(); ++i) {
        _byHash.emplace_back(before[i].hash, static_cast<int>(i));
    }
    // Sorting by hash and then index lets the search below, with -1 as its index, land on the
    // earliest entry of a hash, so duplicates are claimed in drawing order.
    std::sort(_byHash.begin(), _byHash.end());
    _matches.assign(now.size(), Unmatched);
    _beforeMatched.assign(before.size(), false);
    for (std::size_t i = 0; i < now.size(); ++i) {
        auto it = std::lower_bound(_byHash.begin(), _byHash.end(),
                                   std::pair<std::uint64_t, int>{now[i].hash, -1});
        for (; it != _byHash.end() && it->first == now[i].hash; ++it) {
            const int candidate = it->second;
            // An old primitive can be claimed only once, and an equal hash with different bounds
            // is no match.
            if (!_beforeMatched[candidate] && before[candidate].bounds == now[i].bounds) {
                _beforeMatched[candidate] = true;
                _matches[i] = candidate;
                break;
            }
        }
    }
}

// Marks the matched primitives whose old indices form a longest increasing run.
void ChangeFinder::KeepLongestOrderedRun() {
    // `_tails[k]` is the position whose old index is the smallest that ends a run of k + 1. With
    // matches {2, 0, 1} the tails go [0], [1], [1, 2], so positions 1 and 2 are kept and position
    // 0 is redrawn.
    _tails.clear();
    _previous.assign(_matches.size(), Unmatched);
    for (std::size_t i = 0; i < _matches.size(); ++i) {
        if (_matches[i] == Unmatched) {
            continue;
        }
        const auto place =
            std::lower_bound(_tails.begin(), _tails.end(), _matches[i],
                             [&](int position, int value) { return _matches[position] < value; });
        if (place != _tails.begin()) {
            _previous[i] = *(place - 1);
        }
        if (place == _tails.end()) {
            _tails.push_back(static_cast<int>(i));
        } else {
            *place = static_cast<int>(i);
        }
    }
    _kept.assign(_matches.size(), false);
    // The run is recovered backwards, from its last member through the `_previous` links.
    for (int at = _tails.empty() ? Unmatched : _tails.back(); at != Unmatched; at = _previous[at]) {
        _kept[at] = true;
    }
}

void ChangeFinder::AddChanges(std::span<const PrimitiveSignature> before,
                              std::span<const PrimitiveSignature> now, DirtyRegion& dirty) {
    // What the two frames share at their start and end is unchanged; only the middle is compared.
    std::size_t head = 0;
    while (head < before.size() && head < now.size() && before[head] == now[head]) {
        ++head;
    }
    std::size_t tail = 0;
    // Leaving out `head` stops one primitive being counted at both ends: for AA against A, head is
    // 1 and tail stays 0.
    while (tail < before.size() - head && tail < now.size() - head &&
           before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) {
        ++tail;
    }
    before = before.subspan(head, before.size() - head - tail);
    now = now.subspan(head, now.size() - head - tail);
    if (before.empty() && now.empty()) {
        return;
    }
    Match(before, now);
    KeepLongestOrderedRun();
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!_kept[i]) {
            dirty.Add(now[i].bounds);
        }
    }
    // Old primitives that matched but were not kept need nothing here, because their partner in
    // `now` has equal bounds and was added above.
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!_beforeMatched[i]) {
            dirty.Add(before[i].bounds);
        }
    }
}

}  // namespace engine
