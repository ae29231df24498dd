/*
 * Switches one add-on list view between its plain look and its favourites look, and wipes it
 * before it is used again. What ShowAsFavourites changes (name, title, buttons, chip row, list
 * offset) ToBaseState puts back, so a change added to the one needs its undoing in the other.
 * ToBaseState also drops the listeners that a page or its search put on the view's parts. Optional
 * parts are checked for null; the title, menu button and list must be set.
 */
#include "pages/AddonsListPageElementsContainer.h"

#include "app/framework/ConnectionNotice.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiFactory.h"
#include "pages/AddonsListDynamicScrollRect.h"
#include "pages/PullToRefresh.h"
#include "prefs/language/TextLocalization.h"

namespace catalogue {

void AddonsListPageElementsContainer::Awake() {
    BaseElementsContainer::Awake();
    addonsScrollRect->Initialize();
}

void AddonsListPageElementsContainer::ShowAsFavourites(bool empty) {
    // Scripts and screenshots tell it apart from the list of every add-on beneath.
    Object().SetName(FavouritesViewName);
    title->SetLocales({{engine::SystemLanguage::English, "Favourites"},
                       {engine::SystemLanguage::Indonesian, "Favorit"}},
                      Emphasis::Plain);
    title->SetTextToActualLanguage();
    if (searchButton != nullptr) {
        searchButton->Object().SetActive(false);
    }
    // The menu button goes only when a back button takes its place, so the header is not left
    // without either.
    if (backButton != nullptr) {
        menuButton->Object().SetActive(false);
        backButton->Object().SetActive(true);
    }
    if (noFavourites != nullptr) {
        noFavourites->SetActive(empty);
    }
    if (categoryRow != nullptr) {
        categoryRow->SetActive(false);
    }
    engine::Stretch(addonsScrollRect->Transform(), 0.0f, 0.0f, 0.0f, favouritesListTop);
}

void AddonsListPageElementsContainer::ToBaseState() {
    Object().SetName(ViewName);
    title->SetLocales({{engine::SystemLanguage::English, "Add-ons"},
                       {engine::SystemLanguage::Indonesian, "Add-on"}},
                      Emphasis::Plain);
    title->SetTextToActualLanguage();
    if (noFavourites != nullptr) {
        noFavourites->SetActive(false);
    }
    engine::Stretch(addonsScrollRect->Transform(), 0.0f, 0.0f, 0.0f, listTop);
    if (categoryRow != nullptr) {
        categoryRow->SetActive(true);
        // Only the listeners go here; which chips show and which one looks chosen is set anew by
        // the next AddonsListSearch made on the view.
        for (engine::Button* chip : categoryChips) {
            chip->OnClick.Clear();
        }
        if (auto* row = categoryRow->GetComponent<engine::ScrollRect>()) {
            // Movement stops first, or a fling still under way could carry the row off its start
            // again.
            row->StopMovement();
            row->SetHorizontalNormalizedPosition(0.0f);
        }
    }
    addonsScrollRect->ToBaseState();
    BaseElementsContainer::ToBaseState();
    menuButton->OnClick.Clear();
    menuButton->Object().SetActive(true);
    if (backButton != nullptr) {
        backButton->OnClick.Clear();
        backButton->Object().SetActive(false);
    }
    if (connectionNotice != nullptr) {
        connectionNotice->Stop();
    }
    if (pullToRefresh != nullptr) {
        pullToRefresh->OnRefresh.Clear();
        pullToRefresh->SetEnabled(false);
        pullToRefresh->SetAtListStart(nullptr);
        pullToRefresh->Reset();
    }
    // HasSearch looks at the field alone, so the search button, clear button, header title and
    // no-matches line must be set whenever the field is.
    if (HasSearch()) {
        searchButton->OnClick.Clear();
        searchButton->Object().SetActive(true);
        clearSearchButton->OnClick.Clear();
        searchField->OnValueChanged.Clear();
        searchField->SetValue("", engine::Notify::No);
        searchField->Object().SetActive(false);
        headerTitle->SetActive(true);
        noMatches->SetActive(false);
    }
}

}  // namespace catalogue
