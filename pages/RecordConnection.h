#pragma once
// Points a connection notice at one record: it shows while the record's parts wait for their next
// attempt, and its "Try now" starts them at once. The notice holds the record only weakly. Main
// thread only.

#include <memory>

namespace catalogue {

class AddonPageData;
class ConnectionNotice;

void FollowRecordConnection(ConnectionNotice& notice, const std::shared_ptr<AddonPageData>& record);

}  // namespace catalogue
