#pragma once
// The words of the add-on names, for searching the list as the user types: a record matches a
// query when every word of the query begins a word of one of the record's names (any language),
// compared without letter case or accents (SearchText). Built in one go off the main thread, then
// grown a record at a time as remote names arrive. Not thread-safe: one thread at a time.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace catalogue {

class AddonSearchIndex {
public:
    // A record's names by its position in the list.
    struct Entry {
        int record = 0;
        std::vector<std::string> names;
    };

    AddonSearchIndex() = default;
    // Every entry at once; the way a whole list is indexed.
    explicit AddonSearchIndex(const std::vector<Entry>& entries);

    // Adds the record's words; a record already known (or a negative one) is left as it is.
    void Add(int record, const std::vector<std::string>& names);
    // The record's words become those of `names`: for a name that changed on the server. Walks
    // the whole index, so it is for the few records that change, not for filling it.
    void Replace(int record, const std::vector<std::string>& names);
    bool Contains(int record) const;
    std::size_t RecordCount() const { return _recordCount; }

    // The matching records in ascending order; none for a query without words.
    std::vector<int> Match(std::string_view query) const;

private:
    using Word = std::pair<std::string, int>;
    // Words past this many wait unsorted; merged in once there are more.
    static constexpr std::size_t RecentLimit = 2048;

    void AddWords(int record, const std::vector<std::string>& names, std::vector<Word>& into);
    void MergeRecent();

    std::vector<Word> _sorted;
    std::vector<Word> _recent;
    std::vector<bool> _known;
    std::size_t _recordCount = 0;
};

}  // namespace catalogue
