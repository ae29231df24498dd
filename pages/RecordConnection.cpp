/*
 * Gives the notice two callbacks that look the record up on each call: one reports its next retry
 * time, the other starts the retry; once the record is gone they return nullopt and do nothing.
 */
#include "pages/RecordConnection.h"

#include "app/framework/ConnectionNotice.h"
#include "data/AddonPageData.h"

namespace catalogue {

void FollowRecordConnection(ConnectionNotice& notice,
                            const std::shared_ptr<AddonPageData>& record) {
    std::weak_ptr<AddonPageData> weak = record;
    notice.Follow(
        [weak]() -> std::optional<double> {
            const auto followed = weak.lock();
            return followed ? followed->NextRetryTime() : std::nullopt;
        },
        [weak] {
            if (const auto followed = weak.lock()) {
                followed->RetryWaitingPartsNow();
            }
        });
}

}  // namespace catalogue
