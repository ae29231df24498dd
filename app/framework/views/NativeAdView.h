#pragma once
// The templates of the native-ad views: a card the width of the add-on cards with the ad's icon,
// headline, advertiser, main picture, body and call to action (the list and the add-on page), and
// a compact one without the picture (the dialogue box). Both carry an "Ad" badge, the ad-choices
// logo and a spinner shown while they wait for an ad; every element has its own tap area.

#include "engine/core/Scene.h"

namespace catalogue {

enum class NativeAdLayout { Card, Compact };

engine::ObjectTemplate NativeAdViewTemplate(NativeAdLayout layout = NativeAdLayout::Card);

}  // namespace catalogue
