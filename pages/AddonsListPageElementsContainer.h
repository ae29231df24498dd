#pragma once
// The add-on list page's view: the menu button, the recycling card list and the spinner shown
// under the list while more records may come. Freed views are kept for reuse.

#include <vector>

#include "app/framework/PooledElementsContainer.h"

namespace engine {
class Button;
class GameObject;
class TextField;
}  // namespace engine

namespace catalogue {

class AddonsListDynamicScrollRect;
class ConnectionNotice;
class PullToRefresh;
class StaticRoundingLoadingElement;
class TextLocalization;

class AddonsListPageElementsContainer
    : public PooledElementsContainer<AddonsListPageElementsContainer> {
public:
    static constexpr const char* ViewName = "AddonsListPage";
    static constexpr const char* FavouritesViewName = "FavouritesList";

    // Scene data.
    engine::Button* menuButton = nullptr;
    // In the menu button's place on the favourites; none when the shop switched favourites off.
    engine::Button* backButton = nullptr;
    AddonsListDynamicScrollRect* addonsScrollRect = nullptr;
    StaticRoundingLoadingElement* loadingElement = nullptr;
    // Optional: says when the records after the last card cannot be fetched.
    ConnectionNotice* connectionNotice = nullptr;
    // Optional: the pill that a pull at the list's top shows.
    PullToRefresh* pullToRefresh = nullptr;
    // The search parts; all none when the shop switched search off.
    engine::Button* searchButton = nullptr;
    engine::TextField* searchField = nullptr;
    engine::GameObject* headerTitle = nullptr;
    engine::GameObject* noMatches = nullptr;
    TextLocalization* noMatchesText = nullptr;
    engine::Button* clearSearchButton = nullptr;
    TextLocalization* title = nullptr;
    // "All", then one chip per AddonCategory kind; all none when the shop switched categories
    // off.
    engine::GameObject* categoryRow = nullptr;
    std::vector<engine::Button*> categoryChips;
    // The list's distance from the safe zone's top: below the chips' row, and on the
    // favourites, which have no chips, right below the header.
    float listTop = 0.0f;
    float favouritesListTop = 0.0f;
    // The line shown when nothing is starred; none when the shop switched favourites off.
    engine::GameObject* noFavourites = nullptr;

    AddonsListPageElementsContainer() {
        isHideByEscape = true;
        isShowInterAdAfterHide = true;
    }

    engine::Button& MenuButton() const { return *menuButton; }
    AddonsListDynamicScrollRect& AddonsScrollRect() const { return *addonsScrollRect; }
    StaticRoundingLoadingElement& LoadingElement() const { return *loadingElement; }

    bool HasSearch() const { return searchField != nullptr; }
    bool HasCategories() const { return categoryRow != nullptr; }
    // Titled "Favourites", with the back button instead of the menu button, without the search;
    // the line about starring when `empty`.
    void ShowAsFavourites(bool empty);

    // The list back to its start without cards or records, the base reset, the menu button
    // without listeners, the search closed and empty.
    void ToBaseState() override;

protected:
    // Also initialises the list, which needs its scroll view before the view is first shown.
    void Awake() override;
};

}  // namespace catalogue
