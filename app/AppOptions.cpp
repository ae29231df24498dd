#include "app/AppOptions.h"

namespace catalogue {

const std::vector<engine::ExtraOption>& AppExtraOptions() {
    static const std::vector<engine::ExtraOption> options = {};
    return options;
}

}  // namespace catalogue
