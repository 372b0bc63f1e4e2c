#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ads/IAdProvider.h"

namespace engine {

// The desktop's ad SDK: nothing is fetched from the network and nothing leaves the machine.
// Every load answers on the next pump; a shown ad is a plain panel the game draws from the state
// read here. The kinds a player did not ask for (banner, medium rectangle, interstitials,
// app-open, native overlay) are off unless turned on: their loads still answer, but a show puts
// nothing on the screen and a full-screen one reports its close at once. Rewarded kinds always
// show: a full-screen ad stays for its seconds of real time and closes by itself, a rewarded one
// pays just before that close, and one closed early by the player pays nothing. One full-screen
// ad shows at a time. Tests script loads, delays, failures and the start.
class DesktopAds final : public IAdProvider {
public:
    static constexpr double kNever = -1.0;
    static constexpr double kFullScreenSeconds = 5.0;

    // The rewarded kinds, which a player asks for with a button.
    static std::set<AdFormat> RewardedFormats();
    static std::set<AdFormat> AllFormats();
    // "all", "none", or a comma list of banner, mrec, interstitial, appopen and native; the
    // rewarded kinds are always in. Nothing (and the error filled) for an unknown word.
    static std::optional<std::set<AdFormat>> ParseKinds(std::string_view text, std::string& error);

    explicit DesktopAds(std::set<AdFormat> displayed = RewardedFormats());
    ~DesktopAds() override;

    void SetOptions(bool pauseAppWhileFullScreen, bool eventsOnMainThread) override;
    void Initialize(std::function<void(std::optional<AdapterStatus>)> done) override;
    std::unique_ptr<IAd> Load(const AdRequest& request, AdEvents events) override;
    bool Displays(AdFormat format) const override;
    std::string MediationNetwork() const override { return "desktop"; }
    void Pump(double now) override;

    // What the player sees, for the game's panel.
    struct FullScreen {
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        double seconds = 0;
        double secondsLeft = 0;
    };
    std::optional<FullScreen> FullScreenOnScreen() const;
    struct View {
        AdFormat format = AdFormat::Banner;
        AdPosition position = AdPosition::Bottom;
        std::string unitId;
    };
    // Banner views, medium rectangles and native overlays on the screen, in load order.
    std::vector<View> ViewsOnScreen() const;
    // The player closed the full-screen ad before its end: it closes without a reward.
    void CloseFullScreen();

    // Scripting. Seconds from a unit's load request to its answer (kNever: no answer at all).
    void SetLoadDelay(const std::string& unitId, double seconds);
    // The unit's loads fail with this error (code 0: they succeed again).
    void SetLoadError(const std::string& unitId, AdError error);
    void SetShowSeconds(double seconds);
    // False: the player closes every full-screen ad as soon as it opened, so no reward comes.
    void SetRewardEarned(bool earned);
    // The start answers only when told (FinishInitialize, or FailInitialize for no status).
    void SetHoldInitialize(bool hold);
    void FinishInitialize();
    void FailInitialize();
    // Raises the paid or clicked event of the unit's live ad.
    void Pay(const std::string& unitId, std::int64_t valueMicros);
    void Click(const std::string& unitId);

    // What it saw.
    int InitializeRequests() const;
    bool EventsOnMainThread() const;
    int LoadRequests(const std::string& unitId) const;
    // When each load of the unit was asked for (the time of the pump before it).
    std::vector<double> LoadRequestTimes(const std::string& unitId) const;
    // Units whose show reached the screen, in order.
    const std::vector<std::string>& Shown() const;
    // A view or the full-screen ad of the unit is on the screen.
    bool IsDisplayed(const std::string& unitId) const;

    struct Core;

private:
    std::shared_ptr<Core> mCore;
};

}  // namespace engine
