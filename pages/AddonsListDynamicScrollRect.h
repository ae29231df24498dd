#pragma once
// The add-on list's recycling controller: one card per record of DataSource, shown for a
// consecutive run of indices around the visible area. The list grows at its end only up to the
// first record whose preview information has not arrived; appending the card of the last record
// raises OnLastElementAdded, so the owner can append the next batch. A tap on a card raises
// OnAddonCardClick with its record. Main thread only.

#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "data/AddonPageData.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "pages/AddonsListCard.h"
#include "pages/AddonsListCardCreator.h"
#include "pages/AddonsListCardPool.h"
#include "pages/DynamicScrollRect.h"

namespace catalogue {

class AddonsListDynamicScrollRect : public DynamicScrollRect<std::shared_ptr<AddonPageData>> {
public:
    // Scene data: builds one card (an AddonsListCard on its root).
    engine::ObjectTemplate cardTemplate;

    engine::Event<> OnLastElementAdded;
    engine::Event<std::shared_ptr<AddonPageData>> OnAddonCardClick;

    // Index in DataSource of the last card shown; -1 with none.
    int LastUsedIndex() const { return _cardsInUse.empty() ? -1 : _cardsInUse.back().first; }
    // No card shown, or the first one is of the first record: the list is at its start.
    bool ShowsFirstRecord() const { return _cardsInUse.empty() || _cardsInUse.front().first == 0; }
    // The cards shown, front to back, with their records' indices.
    const std::list<std::pair<int, AddonsListCard*>>& CardsInUse() const { return _cardsInUse; }

    void Initialize() override;
    // Also releases every card, empties DataSource and drops the subscribers of both events.
    void ToBaseState() override;

    // Shows `records` instead of the current ones from the list's top, keeping the subscribers;
    // e.g. the matches of a search.
    void ReplaceDataSource(std::vector<std::shared_ptr<AddonPageData>> records);
    // Shows `records` instead of the current ones where the list stands: the first record shown
    // that is among them (the one after it, if it is not) keeps its card's place on the screen,
    // the cards after it follow in the new order; e.g. a record taken out of the list.
    void ChangeDataSourceInPlace(std::vector<std::shared_ptr<AddonPageData>> records);

    void ClearCardsInUse();
    void ShowAddonPageWithAddonData(std::shared_ptr<AddonPageData> record);

protected:
    // Releases every element shown (the cards here, subclasses add theirs).
    virtual void ReleaseShown() { ClearCardsInUse(); }
    bool IsElementsToAddAtTopExist() const override;
    bool IsElementsToAddAtBottomExist() const override;
    void AddFirst() override;
    void AddLast() override;
    void RemoveFirst() override;
    void RemoveLast() override;

    // The cards shown in list order with their records' indices, which are consecutive.
    std::list<std::pair<int, AddonsListCard*>> _cardsInUse;

private:
    AddonsListCard& TakeCard(int index);

    // Where AddLast starts while no card is shown.
    int _firstIndexWhenEmpty = 0;
    std::unique_ptr<AddonsListCardCreator> _creator;
    std::unique_ptr<AddonsListCardPool> _addonPageDataPool;
};

}  // namespace catalogue
