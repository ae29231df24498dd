#pragma once
// Fills the language row of every page view with the language switcher: one flag button per
// offered language, the current one underlined. Installs itself as the LanguageRowMaker while it
// exists; create it before any page view is built. Main thread only.

#include <vector>

#include "app/framework/LanguageRowMaker.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "prefs/language/LocalizedSprite.h"

namespace catalogue {

class ShellLanguageRows : public engine::Component, public LanguageRowMaker {
public:
    // Scene data, handed to each row's switcher: a picture per offered language and the button
    // template (its root carries the button and the flag image, a child "ChosenMark" the mark).
    std::vector<LocalizedSprite> flags;
    engine::ObjectTemplate buttonTemplate;

    void FillLanguageRow(engine::GameObject& row) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace catalogue
