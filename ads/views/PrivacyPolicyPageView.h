#pragma once
// The template of the privacy-policy page's view: the brand header with the menu button and the
// title, the policy text in a scrolling card, and the button that closes the page.

#include "engine/core/Scene.h"

namespace catalogue {

engine::ObjectTemplate PrivacyPolicyPageViewTemplate();

}  // namespace catalogue
