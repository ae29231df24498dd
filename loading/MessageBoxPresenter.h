#pragma once
// Where a message for the user is shown: the shell installs the app's own box with SetCurrent;
// until then the system message box shows the text of the current language (English when it has
// none). Every text list holds an English entry. Main thread only.

#include <vector>

#include "prefs/language/LocalizedString.h"

namespace catalogue {

class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;

    // Returns at once; the box may come later (say, once a full-screen ad has closed).
    virtual void Show(const std::vector<catalogue::LocalizedString>& title,
                      const std::vector<catalogue::LocalizedString>& text) = 0;

    // The default: a system box with the text of the current language, else the English one.
    static void ShowInSystemBox(const std::vector<catalogue::LocalizedString>& text);

    static MessageBoxPresenter& Current();
    // The presenter must outlive its installation; nullptr restores the default.
    static void SetCurrent(MessageBoxPresenter* presenter);
};

}  // namespace catalogue
