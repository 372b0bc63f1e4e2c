/*
 * Appends each revenue record, first dropping the oldest once kMaxKept are held.
 */
#include "engine/platform/ads/DesktopAttribution.h"

namespace engine {

void DesktopAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
    if (mRecords.size() >= kMaxKept) mRecords.erase(mRecords.begin());
    mRecords.push_back(record);
}

}  // namespace engine
