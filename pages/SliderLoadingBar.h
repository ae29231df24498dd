#pragma once
// Shows a whole percentage on a slider: 45 becomes the value 0.45. Main thread only.

namespace engine {
class Slider;
}

namespace catalogue {

class SliderLoadingBar {
public:
    explicit SliderLoadingBar(engine::Slider& slider) : _slider(slider) {}

    void SetLoadingBarProgres(int progressInPercents);

private:
    engine::Slider& _slider;
};

}  // namespace catalogue
