#pragma once
// The header bar of a full-screen page: a round button at its left (back arrow or menu bars) and
// the page's title, in the primary colour, whose fill reaches from the screen's top edge (behind
// the status bar) to the header's foot, and the language row "Languages" at its right end (filled
// by the installed LanguageRowMaker), so it slides, fades and is covered with its page.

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
// "MenuButton". The title is the header's child "Title", the language row its child "Languages".
engine::Button& AddPageHeader(engine::UiFactory& ui, engine::GameObject& safeZone,
                              HeaderButton kind, std::string english, std::string indonesian);

// Another button in the header's button place, for a view that shows one or the other.
engine::Button& AddPageHeaderButton(engine::UiFactory& ui, engine::GameObject& header,
                                    HeaderButton kind);

// For a page without a header: the language row "Languages" under `root` (which covers the
// screen) where a header's would lie, at its right end below the safe area's top.
engine::GameObject& AddLanguageRow(engine::UiFactory& ui, engine::GameObject& root);

}  // namespace catalogue
