#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// One paid value of an ad, as the attribution service takes it.
struct AdRevenueRecord {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
    std::vector<std::pair<std::string, std::string>> parameters;
};

// The attribution service that receives ad revenue.
class IAdAttribution {
public:
    virtual ~IAdAttribution() = default;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace engine
