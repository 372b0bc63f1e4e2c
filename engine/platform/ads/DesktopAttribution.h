#pragma once

#include <cstddef>
#include <vector>

#include "engine/platform/ads/IAdAttribution.h"

namespace engine {

// The desktop's attribution service: keeps the last records in memory; nothing is sent.
class DesktopAttribution final : public IAdAttribution {
public:
    static constexpr std::size_t kMaxKept = 256;
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    const std::vector<AdRevenueRecord>& Records() const { return mRecords; }

private:
    std::vector<AdRevenueRecord> mRecords;
};

}  // namespace engine
