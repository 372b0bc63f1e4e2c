#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// The ad SDK's user-consent component: gathers consent (showing its form where one is
// required) and says whether ads may be requested.
class IAdConsent {
public:
    virtual ~IAdConsent() = default;
    // True once the consent on record allows ad requests (also from an earlier run).
    virtual bool CanRequestAds() const = 0;
    // "Unknown", "Required", "NotRequired" or "Obtained".
    virtual std::string ConsentStatus() const = 0;
    // Gathers consent; `done` runs on a later frame with an error text, or none.
    virtual void Gather(std::function<void(std::optional<std::string> error)> done) = 0;
};

}  // namespace engine
