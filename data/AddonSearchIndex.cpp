/*
 * Finds the records whose names contain, for every word of a query, a word beginning with it.
 * Pairs of word and record live in a sorted list, searched by bisection, and a small unsorted one
 * that takes later additions and is scanned in full. Add merges the second into the first once it
 * outgrows its limit, and Match reads both, so a new record is found at once.
 */
#include "data/AddonSearchIndex.h"

#include <algorithm>

#include "data/SearchText.h"

namespace catalogue {
namespace {
bool StartsWith(const std::string& word, const std::string& prefix) {
    return word.size() >= prefix.size() && word.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

AddonSearchIndex::AddonSearchIndex(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        AddWords(entry.record, entry.names, _sorted);
    }
    // Sorting comes first because unique drops only neighbouring duplicates, such as a word that
    // occurs in two names of one record.
    std::sort(_sorted.begin(), _sorted.end());
    _sorted.erase(std::unique(_sorted.begin(), _sorted.end()), _sorted.end());
}

void AddonSearchIndex::Add(int record, const std::vector<std::string>& names) {
    AddWords(record, names, _recent);
    if (_recent.size() > RecentLimit) {
        MergeRecent();
    }
}

// Clearing the known flag is what lets Add accept the record again, as AddWords ignores known
// ones. Erasing keeps the order of the remaining pairs, so the sorted list needs no new sort. An
// unknown record is simply added.
void AddonSearchIndex::Replace(int record, const std::vector<std::string>& names) {
    if (Contains(record)) {
        const auto ofRecord = [record](const Word& word) { return word.second == record; };
        std::erase_if(_sorted, ofRecord);
        std::erase_if(_recent, ofRecord);
        _known[static_cast<std::size_t>(record)] = false;
        --_recordCount;
    }
    Add(record, names);
}

bool AddonSearchIndex::Contains(int record) const {
    return record >= 0 && static_cast<std::size_t>(record) < _known.size() &&
           _known[static_cast<std::size_t>(record)];
}

void AddonSearchIndex::AddWords(int record, const std::vector<std::string>& names,
                                std::vector<Word>& into) {
    // The first names given for a record win; a negative number is dropped, since it could not
    // index the flags. A record without words still counts as known, but no query matches it.
    if (record < 0 || Contains(record)) {
        return;
    }
    const auto slot = static_cast<std::size_t>(record);
    if (slot >= _known.size()) {
        _known.resize(slot + 1, false);
    }
    _known[slot] = true;
    ++_recordCount;
    for (const std::string& name : names) {
        for (std::string& word : SearchText::Words(name)) {
            into.emplace_back(std::move(word), record);
        }
    }
}

void AddonSearchIndex::MergeRecent() {
    std::sort(_recent.begin(), _recent.end());
    // Kept as an offset because the insert may reallocate and invalidate iterators. It marks where
    // the two sorted runs meet, which inplace_merge relies on.
    const auto middle = static_cast<std::ptrdiff_t>(_sorted.size());
    _sorted.insert(_sorted.end(), std::make_move_iterator(_recent.begin()),
                   std::make_move_iterator(_recent.end()));
    _recent.clear();
    std::inplace_merge(_sorted.begin(), _sorted.begin() + middle, _sorted.end());
    _sorted.erase(std::unique(_sorted.begin(), _sorted.end()), _sorted.end());
}

std::vector<int> AddonSearchIndex::Match(std::string_view query) const {
    std::vector<std::string> words = SearchText::Words(query);
    // Repeated query words are removed so that each one left adds exactly one hit.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    if (words.empty()) {
        return {};
    }
    // hits[r] counts the query words matched so far; a record counts a word once, and only when
    // it matched every word before it.
    std::vector<unsigned short> hits(_known.size(), 0);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& prefix = words[i];
        const auto count = static_cast<unsigned short>(i);
        const auto mark = [&](int record) {
            auto& hit = hits[static_cast<std::size_t>(record)];
            // For the query "re ca", sorted to "ca", "re", a record with "car" and "cat" goes from
            // 0 to 1 once; "red" then takes it to 2. A record with only "red" stays at 0.
            if (hit == count) {
                hit = static_cast<unsigned short>(count + 1);
            }
        };
        // Record numbers start at 0, so -1 sorts before every pair with this exact word. Words
        // sharing the prefix lie together from there, and the first other word ends the walk.
        for (auto it = std::lower_bound(_sorted.begin(), _sorted.end(), Word{prefix, -1});
             it != _sorted.end() && StartsWith(it->first, prefix); ++it) {
            mark(it->second);
        }
        for (const Word& word : _recent) {
            if (StartsWith(word.first, prefix)) {
                mark(word.second);
            }
        }
    }
    const auto all = static_cast<unsigned short>(words.size());
    std::vector<int> records;
    // Walking by record number returns the matches in ascending order without duplicates.
    for (std::size_t r = 0; r < hits.size(); ++r) {
        if (hits[r] == all) {
            records.push_back(static_cast<int>(r));
        }
    }
    return records;
}

}  // namespace catalogue
