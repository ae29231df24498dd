#pragma once
// Shows a whole percentage on a label as the number, a space and the percent sign ("45 %"),
// touching the label only when the value changes. Main thread only.

namespace engine {
class Text;
}

namespace catalogue {

class LoadingPercentsText {
public:
    explicit LoadingPercentsText(engine::Text& text) : _text(text) {}

    void SetLoadingBarProgres(int progressInPercents);

private:
    engine::Text& _text;
    int _lastProgress = -1;
};

}  // namespace catalogue
