#include "pages/AddonsListSearch.h"

#include <algorithm>
#include <cstddef>

#include "app/framework/StaticRoundingLoadingElement.h"
#include "data/SearchText.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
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
    _viewSubscriptions.Add(_view.searchButton->OnClick, [this] { IsOpen() ? Close() : Open(); });
    _viewSubscriptions.Add(_view.clearSearchButton->OnClick, [this] {
        _view.searchField->SetValue("");
        _view.searchField->Focus();
    });
    _viewSubscriptions.Add(_view.searchField->OnValueChanged,
                           [this](const std::string& value) { ApplyQuery(value); });
    BuildIndex();
}

AddonsListSearch::~AddonsListSearch() {
    *_self = nullptr;
    if (_builder.joinable()) {
        _builder.join();
    }
}

bool AddonsListSearch::IsOpen() const {
    return _view.searchField->Object().ActiveSelf();
}

void AddonsListSearch::Open() {
    _view.headerTitle->SetActive(false);
    _view.searchField->Object().SetActive(true);
    _view.searchField->Focus();
}

void AddonsListSearch::Close() {
    _view.searchField->SetValue("");
    _view.searchField->Object().SetActive(false);
    _view.headerTitle->SetActive(true);
}

void AddonsListSearch::FollowRecords(int from, int to) {
    const auto& records = _storage.GetAddonPageData();
    for (int i = from; i < to; ++i) {
        AddonPageData& record = *records[static_cast<std::size_t>(i)];
        if (record.IsAddonNameLoaded()) {
            // Loaded since the index's names were copied; a record already known stays as it is.
            AddRecord(i);
        } else {
            _recordSubscriptions.Add(record.OnAddonNameLoaded, [this, i] { AddRecord(i); });
        }
    }
}

void AddonsListSearch::BuildIndex() {
    // The names are copied here, as records are only read on the main thread; cutting and
    // sorting the words is what takes the time.
    std::vector<AddonSearchIndex::Entry> entries;
    const auto& records = _storage.GetAddonPageData();
    entries.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i]->IsAddonNameLoaded()) {
            entries.push_back({static_cast<int>(i), NamesOf(*records[i])});
        }
    }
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
    for (int record : std::exchange(_waiting, {})) {
        AddRecord(record);
    }
    if (!_query.empty()) {
        ShowMatches(true);
    }
}

void AddonsListSearch::AddRecord(int record) {
    if (!_index) {
        _waiting.push_back(record);
        return;
    }
    const auto& records = _storage.GetAddonPageData();
    if (record < 0 || static_cast<std::size_t>(record) >= records.size() ||
        _index->Contains(record)) {
        return;
    }
    _index->Add(record, NamesOf(*records[static_cast<std::size_t>(record)]));
    if (_filtering) {
        ShowMatches(false);
    }
}

void AddonsListSearch::ApplyQuery(const std::string& query) {
    _query = Trimmed(query);
    if (SearchText::Words(_query).empty()) {
        _query.clear();
        if (_filtering) {
            ShowEveryRecord();
        }
        return;
    }
    if (_index) {
        ShowMatches(true);
    }
}

void AddonsListSearch::ShowMatches(bool fromTop) {
    const auto& records = _storage.GetAddonPageData();
    std::vector<std::shared_ptr<AddonPageData>> shown;
    for (int record : _index->Match(_query)) {
        if (static_cast<std::size_t>(record) < records.size()) {
            shown.push_back(records[static_cast<std::size_t>(record)]);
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
    const bool none = shown.empty();
    _view.noMatches->SetActive(none);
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
    _view.noMatches->SetActive(false);
    const auto& records = _storage.GetAddonPageData();
    const auto end =
        std::min(static_cast<std::size_t>(std::max(_storage.AddonPageDataIndexToStartLoad(), 0)),
                 records.size());
    _view.AddonsScrollRect().ReplaceDataSource(
        {records.begin(), records.begin() + static_cast<std::ptrdiff_t>(end)});
    _view.LoadingElement().Object().SetActive(end != records.size());
}

}  // namespace catalogue
