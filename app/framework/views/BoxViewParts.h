#pragma once
// Pieces the boxes' view templates share: the dimmed full-area button behind a box, the rounded
// card of the box, and buttons whose captions follow the current language.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"

namespace catalogue {

// A translucent dark layer over the whole screen that takes the taps beside the box.
engine::Button& DimmedBackgroundButton(engine::UiFactory& ui, engine::GameObject& root);

// A white rounded card centred on the screen, `width` wide; its height is the caller's.
engine::Image& BoxCard(engine::UiFactory& ui, engine::GameObject& root, float width);

enum class ButtonStyle { Filled, Tonal };

// A rounded button whose caption shows `english` or `indonesian` by the current language.
engine::Button& LocalizedButton(engine::UiFactory& ui, engine::GameObject& parent,
                                const std::string& name, ButtonStyle style, std::string english,
                                std::string indonesian);

}  // namespace catalogue
