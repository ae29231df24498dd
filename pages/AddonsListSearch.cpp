/*
 * Filters the list page's cards by a typed query and a chosen category, writing the result
 * straight into the list's data source. Names are copied on the main thread, cut into an index on
 * a builder thread and posted back to TakeIndex; names that load later enter through AddRecord.
 * Typing and chip taps both end in Refresh, which picks between ShowMatches and ShowEveryRecord.
 * Index entries, subscriptions and waiting names refer to records by their position in the
 * storage, so FollowNewList has to run once those records are replaced, and ApplyAgain after it to
 * redraw the list.
 */
#include "pages/AddonsListSearch.h"

#include <algorithm>
#include <cstddef>

#include "app/framework/StaticRoundingLoadingElement.h"
#include "data/AddonCategory.h"
#include "data/SearchText.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiFactory.h"
#include "pages/AddonsListDynamicScrollRect.h"
#include "pages/AddonsListPageElementsContainer.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {
namespace {
std::vector<std::string> NamesOf(const AddonPageData& record) {
    std::vector<std::string> names;
    for (const LocalizedString& name : record.GetAddonName().Name) {
        names.push_back(name.Item);
    }
    return names;
}

// The query as typed, without the spaces around it.
std::string Trimmed(const std::string& text) {
    // Only spaces are cut, not tabs: in "  ab c " first is 2 and the last non-space is at 5, so 5
    // - 2 + 1 = 4 characters remain, "ab c".
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}  // namespace

AddonsListSearch::AddonsListSearch(AddonsListPageElementsContainer& view,
                                   AddonPageDataStorage& storage)
    : _view(view), _storage(storage), _self(std::make_shared<AddonsListSearch*>(this)) {
    if (_view.HasCategories()) {
        FollowCategories();
    }
    if (!_view.HasSearch()) {
        return;
    }
    _viewSubscriptions.Add(_view.searchButton->OnClick, [this] { IsOpen() ? Close() : Open(); });
    _viewSubscriptions.Add(_view.clearSearchButton->OnClick, [this] {
        _view.searchField->SetValue("");
        _view.searchField->Focus();
    });
    _viewSubscriptions.Add(_view.searchField->OnValueChanged,
                           [this](const std::string& value) { ApplyQuery(value); });
    BuildIndex();
}

void AddonsListSearch::ShowPresentChips() {
    std::vector<bool> present(AddonCategory::Kinds.size(), false);
    for (const auto& record : _storage.GetAddonPageData()) {
        if (const int kind = AddonCategory::PositionOf(record->Category()); kind >= 0) {
            present[static_cast<std::size_t>(kind)] = true;
        }
    }
    for (std::size_t i = 0; i < _view.categoryChips.size(); ++i) {
        // Chip 0 is "All", kind -1, and chip 3 is kind 2; there may be at most one chip more than
        // there are Kinds, or present is read past its end.
        const int kind = static_cast<int>(i) - 1;
        const bool shown = kind < 0 || present[static_cast<std::size_t>(kind)];
        _view.categoryChips[i]->Object().SetActive(shown);
        // Nothing is redrawn here: the list follows the change at the next Refresh.
        if (!shown && kind == _category) {
            _category = -1;
        }
    }
}

void AddonsListSearch::FollowNewList() {
    // Both hold positions in the old list, which would now name other records.
    _recordSubscriptions.Clear();
    _waiting.clear();
    if (_view.HasCategories()) {
        ShowPresentChips();
        ShowChosenChip();
    }
    if (!_view.HasSearch()) {
        return;
    }
    // From here names wait in _waiting for the new index. The old token is cleared and replaced,
    // so that an index still being built for the old list is dropped on arrival while the new
    // builder gets a live token.
    _index.reset();
    *_self = nullptr;
    _self = std::make_shared<AddonsListSearch*>(this);
    if (_builder.joinable()) {
        // The one before it began a refresh ago and has long ended.
        if (_retiredBuilder.joinable()) {
            _retiredBuilder.join();
        }
        // Assigning over a std::thread that is still joinable terminates the program, hence the
        // join above; the move also leaves _builder free for BuildIndex.
        _retiredBuilder = std::move(_builder);
    }
    BuildIndex();
}

void AddonsListSearch::FollowCategories() {
    ShowPresentChips();
    for (std::size_t i = 0; i < _view.categoryChips.size(); ++i) {
        engine::Button* chip = _view.categoryChips[i];
        const int kind = static_cast<int>(i) - 1;
        _viewSubscriptions.Add(chip->OnClick, [this, kind, chip] {
            SetCategory(kind);
            // A chip tapped at the row's edge comes fully into view.
            if (auto* row = _view.categoryRow->GetComponent<engine::ScrollRect>()) {
                row->ScrollToShow(chip->Transform(), row->RevealMargin());
            }
        });
    }
    ShowChosenChip();
}

void AddonsListSearch::SetCategory(int kind) {
    if (kind == _category) {
        return;
    }
    _category = kind;
    ShowChosenChip();
    Refresh();
}

void AddonsListSearch::ShowChosenChip() {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    for (std::size_t i = 0; i < _view.categoryChips.size(); ++i) {
        const bool chosen = static_cast<int>(i) - 1 == _category;
        engine::Button* chip = _view.categoryChips[i];
        chip->Object().Find("Chosen")->SetActive(chosen);
        if (auto* label = chip->Object().Find("Label")->GetComponent<engine::Text>()) {
            label->SetColor(chosen ? theme.onPrimary : theme.text);
        }
    }
}

bool AddonsListSearch::InCategory(const AddonPageData& record) const {
    return _category < 0 || AddonCategory::PositionOf(record.Category()) == _category;
}

void AddonsListSearch::Refresh() {
    if (_query.empty() && _category < 0) {
        // With no filter on, the list is left alone, so emptying an empty query does not throw the
        // user back to the top.
        if (_filtering) {
            ShowEveryRecord();
        }
        return;
    }
    if (!_query.empty() && !_index) {
        // Shown once the index arrives.
        return;
    }
    ShowMatches(true);
}

// The token is cleared before the joins: a result already posted, or posted during the wait, runs
// later on this same thread and finds null. Both joins are needed because destroying a joinable
// std::thread terminates the program.
AddonsListSearch::~AddonsListSearch() {
    *_self = nullptr;
    if (_builder.joinable()) {
        _builder.join();
    }
    if (_retiredBuilder.joinable()) {
        _retiredBuilder.join();
    }
}

bool AddonsListSearch::IsOpen() const {
    return _view.HasSearch() && _view.searchField->Object().ActiveSelf();
}

void AddonsListSearch::Open() {
    _view.headerTitle->SetActive(false);
    _view.searchField->Object().SetActive(true);
    _view.searchField->Focus();
}

void AddonsListSearch::Close() {
    if (!_view.HasSearch()) {
        return;
    }
    // Emptying the field raises OnValueChanged, and ApplyQuery then clears the query. The chosen
    // category stays, so with a chip chosen the list goes on showing that kind only.
    _view.searchField->SetValue("");
    _view.searchField->Object().SetActive(false);
    _view.headerTitle->SetActive(true);
}

void AddonsListSearch::FollowRecords(int from, int to) {
    if (!_view.HasSearch()) {
        return;
    }
    const auto& records = _storage.GetAddonPageData();
    for (int i = from; i < to; ++i) {
        AddonPageData& record = *records[static_cast<std::size_t>(i)];
        if (record.IsAddonNameLoaded()) {
            // Loaded since the index's names were copied; a record already known stays as it is.
            AddRecord(i);
        }
        // A name shown from the cache comes again when the server has a newer one.
        _recordSubscriptions.Add(record.OnAddonNameLoaded, [this, i] { AddRecord(i, true); });
    }
}

void AddonsListSearch::FollowRecord(const std::shared_ptr<AddonPageData>& record) {
    const auto& records = _storage.GetAddonPageData();
    const auto found = std::find(records.begin(), records.end(), record);
    if (found != records.end()) {
        const auto index = static_cast<int>(found - records.begin());
        FollowRecords(index, index + 1);
    }
}

void AddonsListSearch::BuildIndex() {
    // The names are copied here, as records are only read on the main thread; cutting and
    // sorting the words is what takes the time.
    std::vector<AddonSearchIndex::Entry> entries;
    const auto& records = _storage.GetAddonPageData();
    entries.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Entries carry the storage position, so gaps are fine: with records 0 and 2 loaded and 1
        // not, 1 joins later through AddRecord.
        if (records[i]->IsAddonNameLoaded()) {
            entries.push_back({static_cast<int>(i), NamesOf(*records[i])});
        }
    }
    // The thread gets its own names and a copy of the token, not the search itself. The token's
    // pointer is read only in the posted call, on the main thread that also clears it, so it needs
    // no lock.
    _builder = std::thread([entries = std::move(entries), self = _self,
                            running = engine::BackgroundWork::Scope()]() mutable {
        auto index = std::make_shared<AddonSearchIndex>(entries);
        engine::MainThreadDispatcher::Instance().Post([index = std::move(index), self] {
            if (*self != nullptr) {
                (*self)->TakeIndex(index);
            }
        });
    });
}

void AddonsListSearch::TakeIndex(std::shared_ptr<AddonSearchIndex> index) {
    _index = std::move(index);
    // _index is set before this, or AddRecord would put the names back into _waiting.
    for (const auto& [record, renamed] : std::exchange(_waiting, {})) {
        AddRecord(record, renamed);
    }
    if (!_query.empty()) {
        ShowMatches(true);
    }
}

void AddonsListSearch::AddRecord(int record, bool renamed) {
    if (!_index) {
        _waiting.emplace_back(record, renamed);
        return;
    }
    const auto& records = _storage.GetAddonPageData();
    // A position past the list is ignored, and a name already indexed is replaced only when
    // renamed.
    if (record < 0 || static_cast<std::size_t>(record) >= records.size() ||
        (_index->Contains(record) && !renamed)) {
        return;
    }
    _index->Replace(record, NamesOf(*records[static_cast<std::size_t>(record)]));
    if (_filtering && !_query.empty()) {
        ShowMatches(false);
    }
}

void AddonsListSearch::ApplyQuery(const std::string& query) {
    _query = Trimmed(query);
    // Text that yields no words counts as no query, so the list shows the category or every record
    // instead of no matches.
    if (SearchText::Words(_query).empty()) {
        _query.clear();
    }
    Refresh();
}

// With a query set, _index must be there; each caller makes sure of it first.
void AddonsListSearch::ShowMatches(bool fromTop) {
    const auto& records = _storage.GetAddonPageData();
    std::vector<std::shared_ptr<AddonPageData>> shown;
    const auto take = [&](std::size_t record) {
        if (record < records.size() && InCategory(*records[record])) {
            shown.push_back(records[record]);
        }
    };
    if (_query.empty()) {
        for (std::size_t record = 0; record < records.size(); ++record) {
            take(record);
        }
    } else {
        for (int record : _index->Match(_query)) {
            take(static_cast<std::size_t>(record));
        }
    }
    // The list stops at the first record whose card cannot show yet: the first matches of a
    // remote list are asked for theirs.
    for (std::size_t i = 0; i < shown.size() && i < MatchesAskedFor; ++i) {
        if (!shown[i]->IsPreviewInformationLoaded()) {
            shown[i]->LoadPreviewInformation();
            FollowRecord(shown[i]);
        }
    }
    _filtering = true;
    AddonsListDynamicScrollRect& list = _view.AddonsScrollRect();
    auto& current = list.DataSource();
    // A name that arrives while the user scrolls the matches keeps the list where it is when
    // the new match comes after the ones shown.
    if (!fromTop && shown.size() >= current.size() &&
        std::equal(current.begin(), current.end(), shown.begin())) {
        current.insert(current.end(), shown.begin() + static_cast<std::ptrdiff_t>(current.size()),
                       shown.end());
    } else {
        list.ReplaceDataSource(shown);
    }
    // More records are asked for only once the search ends: no spinner under the matches.
    _view.LoadingElement().Object().SetActive(false);
    const bool none = shown.empty() && !_query.empty();
    if (_view.HasSearch()) {
        _view.noMatches->SetActive(none);
    }
    // A query can only come from the search field, so the search parts exist here; a category
    // without records shows no line.
    if (none) {
        _view.noMatchesText->SetLocales(
            {{engine::SystemLanguage::English, "No add-ons match “" + _query + "”"},
             {engine::SystemLanguage::Indonesian,
              "Tidak ada add-on yang cocok dengan “" + _query + "”"}},
            Emphasis::Plain);
        _view.noMatchesText->SetTextToActualLanguage();
    }
}

void AddonsListSearch::ShowEveryRecord() {
    _filtering = false;
    if (_view.HasSearch()) {
        _view.noMatches->SetActive(false);
    }
    const auto& records = _storage.GetAddonPageData();
    // The storage's start index is clamped to the list: with 50 records, 20 shows the first 20 and
    // the spinner, 60 shows all 50 without it, and -1 shows none yet.
    const auto end =
        std::min(static_cast<std::size_t>(std::max(_storage.AddonPageDataIndexToStartLoad(), 0)),
                 records.size());
    _view.AddonsScrollRect().ReplaceDataSource(
        {records.begin(), records.begin() + static_cast<std::ptrdiff_t>(end)});
    _view.LoadingElement().Object().SetActive(end != records.size());
}

}  // namespace catalogue
