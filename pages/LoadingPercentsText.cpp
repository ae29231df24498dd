/*
 * Writes progress to the label; the remembered value starts at -1, so a first 0 is still written.
 */
#include "pages/LoadingPercentsText.h"

#include <string>

#include "engine/ui/Text.h"

namespace catalogue {

void LoadingPercentsText::SetLoadingBarProgres(int progressInPercents) {
    if (progressInPercents == _lastProgress) {
        return;
    }
    _text.SetText(std::to_string(progressInPercents) + " %");
    _lastProgress = progressInPercents;
}

}  // namespace catalogue
