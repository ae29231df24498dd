#pragma once
// The connection notice's look, shared by the cards and pages that show it: a dark rounded strip
// with the message on the left and a "Try now" button on the right, hidden at first.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"

namespace catalogue {

class ConnectionNotice;

// Under `parent`, named `name`; the caller places the returned notice's rectangle.
ConnectionNotice& AddConnectionNotice(engine::UiFactory& ui, engine::GameObject& parent,
                                      const std::string& name = "ConnectionNotice");

}  // namespace catalogue
