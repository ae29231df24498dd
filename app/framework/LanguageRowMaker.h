#pragma once
// Where page views get the buttons of their language row: the shell installs what fills a row
// (the language switcher lives above the framework) with SetCurrent; until then the default leaves
// rows empty. Main thread only.

namespace engine {
class GameObject;
}

namespace catalogue {

class LanguageRowMaker {
public:
    virtual ~LanguageRowMaker() = default;

    // Puts the language buttons under `row`, a LanguageRowWidth x LanguageRowHeight rectangle.
    virtual void FillLanguageRow(engine::GameObject& row) = 0;

    static LanguageRowMaker& Current();
    // The maker must outlive its installation; nullptr restores the default.
    static void SetCurrent(LanguageRowMaker* maker);
};

}  // namespace catalogue
