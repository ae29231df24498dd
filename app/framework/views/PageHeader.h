#pragma once
// The header bar of a full-screen page: a round button at its left (back arrow or menu bars) and
// the page's title, in the primary colour, whose fill reaches from the screen's top edge (behind
// the status bar) to the header's foot. The app's language row lies over the header's right end,
// above every page, so titles stop short of it.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace catalogue {

inline constexpr float PageHeaderHeight = 176.0f;
inline constexpr float LanguageRowWidth = 216.0f;
inline constexpr float LanguageRowHeight = 64.0f;

enum class HeaderButton { Back, Menu };

// The header's colour on `root`, from the screen's top edge; add it before the page's safe zone so
// that it lies under it.
void AddPageHeaderFill(engine::UiFactory& ui, engine::GameObject& root);

// The bar "Header" at the top of `safeZone`; returns its button, named "BackButton" or
// "MenuButton". The title is the header's child "Title".
engine::Button& AddPageHeader(engine::UiFactory& ui, engine::GameObject& safeZone,
                              HeaderButton kind, std::string english, std::string indonesian);

// Puts the language row (LanguageRowWidth x LanguageRowHeight, on a canvas of its own that covers
// the screen) at the right end of where every header lies, centred on it below the safe area's top.
void PlaceLanguageRow(engine::RectTransform& row);

}  // namespace catalogue
