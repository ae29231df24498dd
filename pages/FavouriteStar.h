#pragma once
// The star that marks an add-on as a favourite: filled while its record's key is among the
// Favourites, outlined otherwise; a tap stars or unstars it. Follows changes made elsewhere (the
// same add-on starred on its page). Hidden while it shows no record or one without a key. Needs a
// Button on its object. Main thread only.

#include <memory>
#include <string>

#include "data/AddonPageData.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

namespace engine {
class Text;
}

namespace catalogue {

class FavouriteStar : public engine::Component {
public:
    // Scene data: the label that shows the star.
    engine::Text* glyph = nullptr;

    // None lets go of the record.
    void SetRecord(const std::shared_ptr<AddonPageData>& record);
    bool IsStarred() const;
    void Toggle();

protected:
    void Awake() override;

private:
    void Show();

    std::string _key;
    engine::Subscriptions _favouritesSubscriptions;
};

}  // namespace catalogue
