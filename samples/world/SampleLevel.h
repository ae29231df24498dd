#pragma once
// One level of the sample game: its name and the builder that makes its objects.

#include <functional>
#include <string>

namespace engine {
class Scene;
}

namespace samples {

struct SampleLevel {
    std::string name;
    std::function<void(engine::Scene&)> build;
};

}  // namespace samples
