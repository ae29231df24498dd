/*
 * Cancels a record's pictures one by one through the subclass's CancelImageLoading.
 */
#include "data/AddonPageData.h"

namespace catalogue {

void AddonPageData::CancelAllImageLoading() {
    const int count = ImagesCount();
    for (int i = 0; i < count; ++i) {
        CancelImageLoading(i);
    }
}

}  // namespace catalogue
