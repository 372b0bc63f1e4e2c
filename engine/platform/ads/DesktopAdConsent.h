#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/ads/IAdConsent.h"

namespace engine {

// The desktop's consent: its ads are local panels that share no identifier with anyone, so no
// form is needed; ads may be requested once consent has been gathered, which answers on the
// next frame. Tests script what it allows and when it answers.
class DesktopAdConsent final : public IAdConsent {
public:
    DesktopAdConsent();

    bool CanRequestAds() const override { return mState->canRequest; }
    std::string ConsentStatus() const override { return mState->status; }
    void Gather(std::function<void(std::optional<std::string> error)> done) override;

    // As if consent had been given in an earlier run (or withdrawn).
    void SetCanRequestAds(bool can) { mState->canRequest = can; }
    // Gathering answers only when told (Answer).
    void SetHold(bool hold) { mHold = hold; }
    // Answers the pending gather now: with an error text, or none; `allowAds` is what the
    // consent allows afterwards.
    void Answer(std::optional<std::string> error, bool allowAds);
    int GatherRequests() const { return mGathers; }

private:
    struct State {
        bool canRequest = false;
        std::string status = "Unknown";
    };
    std::shared_ptr<State> mState;
    std::function<void(std::optional<std::string>)> mPending;
    bool mHold = false;
    int mGathers = 0;
};

}  // namespace engine
