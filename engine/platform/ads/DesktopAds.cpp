/*
 * Simulates an ad SDK on a clock that advances only through Pump. Load and Show change the shared
 * state and queue events; Pump answers the initialization, finishes due loads and shows, then
 * delivers the queue. The provider and each ad handle share one AdState, and the handle's
 * destructor marks it dead, which silences events still queued. One full-screen slot in the core
 * keeps two such ads from being up together.
 */
#include "engine/platform/ads/DesktopAds.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool IsFullScreen(AdFormat f) {
    return f == AdFormat::Interstitial || f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial ||
           f == AdFormat::AppOpen;
}
bool IsView(AdFormat f) { return f == AdFormat::Banner || f == AdFormat::MediumRectangle; }
bool IsRewarded(AdFormat f) { return f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial; }

}  // namespace

// One ad object's state, shared by the handle the game holds and the provider's list.
struct AdState {
    AdRequest request;
    AdEvents events;
    bool alive = true;
    // Stays false when the load is scripted never to answer.
    bool loadPending = false;
    // In the clock of Pump, as is closeDue.
    double loadDue = 0;
    bool loaded = false;
    bool shown = false;     // a full-screen ad or overlay is used up by its show
    bool onScreen = false;  // what the player sees
    bool opening = false;   // shown, its opened event not yet delivered
    // Counts only for a full-screen ad on the screen; 1e300 marks that its close is already
    // queued, so it is not queued twice.
    double closeDue = 0;
};

struct DesktopAds::Core {
    enum class Kind { Loaded, Failed, Opened, FailedToShow, Rewarded, Closed, Paid, Clicked };
    // Owns the ad's state, so an event can outlive the handle; Deliver then drops it.
    struct Pending {
        std::shared_ptr<AdState> ad;
        Kind kind;
        AdError error;
        std::int64_t micros = 0;
    };

    // Formats that may reach the screen. The others still load, and report their events.
    std::set<AdFormat> displayed;
    std::vector<std::shared_ptr<AdState>> ads;
    std::vector<Pending> queue;
    std::map<std::string, double> loadDelay;
    std::map<std::string, AdError> loadError;
    // The clock time of each Load, per unit.
    std::map<std::string, std::vector<double>> loadRequests;
    // Units in the order Show put them up, repeats included. A view that appears by itself on
    // loading is not added.
    std::vector<std::string> shown;
    std::function<void(std::optional<AdapterStatus>)> initDone;
    bool holdInit = false;
    bool initDue = false;
    bool initFails = false;
    int initRequests = 0;
    bool eventsOnMainThread = false;
    double showSeconds = kFullScreenSeconds;
    // When set, an opened ad closes on the next pump without a reward.
    bool closedByPlayer = false;
    double now = 0;
    std::shared_ptr<AdState> fullScreen;  // on the screen or opening

    void Push(const std::shared_ptr<AdState>& ad, Kind kind, AdError error = {}, std::int64_t micros = 0) {
        queue.push_back({ad, kind, std::move(error), micros});
    }
    void Show(const std::shared_ptr<AdState>& ad);
    void Deliver(const Pending& p);
    std::shared_ptr<AdState> LiveAdOf(const std::string& unitId) const {
        // Searches from the newest, so a reloaded unit resolves to its latest live ad.
        for (auto it = ads.rbegin(); it != ads.rend(); ++it)
            if ((*it)->alive && (*it)->request.unitId == unitId) return *it;
        return nullptr;
    }
};

namespace {

class DesktopAd final : public IAd {
public:
    DesktopAd(std::shared_ptr<AdState> state, std::weak_ptr<DesktopAds::Core> core)
        : mState(std::move(state)), mCore(std::move(core)) {}
    // Drops the handlers and frees the full-screen slot, so another ad can be shown at once. The
    // core is held weakly because the handle may outlive the provider.
    ~DesktopAd() override {
        mState->alive = false;
        mState->onScreen = false;
        mState->events = {};
        if (auto core = mCore.lock(); core && core->fullScreen == mState) core->fullScreen.reset();
    }
    AdFormat format() const override { return mState->request.format; }
    // Looks at this ad alone: Show can still fail because another one holds the screen. A view is
    // never marked as shown, so it stays showable.
    bool CanShow() const override { return mState->loaded && !mState->shown; }
    void Show() override {
        if (auto core = mCore.lock()) core->Show(mState);
    }
    void Hide() override {
        // The overlay keeps its shown mark, so a hidden one cannot be shown again.
        if (mState->request.format == AdFormat::NativeOverlay) mState->onScreen = false;
    }
    AdResponseInfo ResponseInfo() const override {
        if (!mState->loaded) return {};
        return {"desktop", "Desktop", "Desktop panel"};
    }

private:
    std::shared_ptr<AdState> mState;
    std::weak_ptr<DesktopAds::Core> mCore;
};

}  // namespace

void DesktopAds::Core::Show(const std::shared_ptr<AdState>& ad) {
    const AdFormat f = ad->request.format;
    if (!ad->loaded) return;
    const bool visible = displayed.count(f) > 0;
    // Views may be shown repeatedly and raise no opened event.
    if (IsView(f)) {
        ad->onScreen = visible;
        if (visible) shown.push_back(ad->request.unitId);
        return;
    }
    if (ad->shown) return;
    if (IsFullScreen(f) && fullScreen && fullScreen != ad) {
        // Returns before the shown mark is set, so the ad can be tried again once the screen is
        // free.
        Push(ad, Kind::FailedToShow, {1, "Another full-screen ad is on the screen."});
        return;
    }
    ad->shown = true;
    if (!visible) {
        // Turned off: nothing reaches the screen, and the show is over at once.
        Push(ad, Kind::Closed);
        return;
    }
    shown.push_back(ad->request.unitId);
    if (IsFullScreen(f)) {
        // Takes the slot right away, although the ad is on the screen only after its opened event
        // is delivered. A second Show before the next pump therefore already fails.
        fullScreen = ad;
        ad->opening = true;
    } else {
        ad->onScreen = true;  // native overlay
    }
    Push(ad, Kind::Opened);
}

// State is updated before each handler runs, so a handler sees the result of its own event.
void DesktopAds::Core::Deliver(const Pending& p) {
    AdState& ad = *p.ad;
    if (!ad.alive) return;
    // A copy: the handler may destroy the ad and with it these events.
    AdEvents events = ad.events;
    switch (p.kind) {
        case Kind::Loaded:
            if (events.loaded) events.loaded();
            break;
        case Kind::Failed:
            if (events.failedToLoad) events.failedToLoad(p.error);
            break;
        case Kind::Opened:
            if (IsFullScreen(ad.request.format)) {
                ad.opening = false;
                ad.onScreen = true;
                // Display time counts from this delivery, not from Show: opened at 10 with 5
                // seconds to show, the ad closes at the first pump at or after 15.
                ad.closeDue = now + showSeconds;
                if (closedByPlayer) {
                    ad.closeDue = 1e300;
                    Push(p.ad, Kind::Closed);
                }
            }
            if (events.opened) events.opened();
            break;
        case Kind::FailedToShow:
            if (events.failedToShow) events.failedToShow(p.error);
            break;
        case Kind::Rewarded:
            if (events.rewarded) events.rewarded();
            break;
        case Kind::Closed:
            ad.onScreen = false;
            // Freed before the handler, which may then show the next ad. The comparison matters
            // for an ad whose format is turned off: it closes without ever holding the slot, and
            // must not release another ad's.
            if (fullScreen == p.ad) fullScreen.reset();
            if (events.closed) events.closed();
            break;
        case Kind::Paid:
            if (events.paid) events.paid(p.micros);
            break;
        case Kind::Clicked:
            if (events.clicked) events.clicked();
            break;
    }
}

std::set<AdFormat> DesktopAds::RewardedFormats() { return {AdFormat::Rewarded, AdFormat::RewardedInterstitial}; }

// Native is not in this set; showing a loaded one under it only queues a close.
std::set<AdFormat> DesktopAds::AllFormats() {
    return {AdFormat::Banner,  AdFormat::MediumRectangle, AdFormat::Interstitial,  AdFormat::Rewarded,
            AdFormat::RewardedInterstitial, AdFormat::AppOpen, AdFormat::NativeOverlay};
}

// Rewarded formats are always in the result. "all" and "none" count only as the whole text, words
// are not trimmed, and the error is written only on failure.
std::optional<std::set<AdFormat>> DesktopAds::ParseKinds(std::string_view text, std::string& error) {
    std::set<AdFormat> kinds = RewardedFormats();
    if (text == "all") return AllFormats();
    if (text == "none" || text.empty()) return kinds;
    std::size_t start = 0;
    // With <=, a trailing comma yields one last empty word, which is rejected: "banner," has
    // length 7, and after the first word start is 7. Plain "banner" leaves start at 7 against
    // length 6 and ends.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view word = text.substr(start, comma - start);
        if (word == "banner") kinds.insert(AdFormat::Banner);
        else if (word == "mrec") kinds.insert(AdFormat::MediumRectangle);
        else if (word == "interstitial") kinds.insert(AdFormat::Interstitial);
        else if (word == "appopen") kinds.insert(AdFormat::AppOpen);
        else if (word == "native") kinds.insert(AdFormat::NativeOverlay);
        else {
            error = "'" + std::string(word) +
                    "' is not an ad kind (all, none, or a comma list of banner, mrec, interstitial, appopen, native)";
            return std::nullopt;
        }
        start = comma + 1;
    }
    return kinds;
}

DesktopAds::DesktopAds(std::set<AdFormat> displayed) : mCore(std::make_shared<Core>()) {
    mCore->displayed = std::move(displayed);
    // Added whatever the caller passed, so rewarded ads cannot be turned off.
    for (AdFormat f : RewardedFormats()) mCore->displayed.insert(f);
}

DesktopAds::~DesktopAds() = default;

// The first flag is ignored and the second only recorded; events come from Pump either way.
void DesktopAds::SetOptions(bool, bool eventsOnMainThread) { mCore->eventsOnMainThread = eventsOnMainThread; }

void DesktopAds::Initialize(std::function<void(std::optional<AdapterStatus>)> done) {
    ++mCore->initRequests;
    mCore->initDone = std::move(done);
    // Under hold the answer waits for FinishInitialize or FailInitialize. Those must come after
    // this call, which overwrites initDue.
    mCore->initDue = !mCore->holdInit;
}

std::unique_ptr<IAd> DesktopAds::Load(const AdRequest& request, AdEvents events) {
    Core& c = *mCore;
    auto state = std::make_shared<AdState>();
    state->request = request;
    state->events = std::move(events);
    // c.now is the time of the last pump, not of this call.
    c.loadRequests[request.unitId].push_back(c.now);
    auto delay = c.loadDelay.find(request.unitId);
    const double seconds = delay == c.loadDelay.end() ? 0.0 : delay->second;
    // A negative delay means the load never answers. With the clock at 12 and a delay of 3, it
    // answers at the first pump at or after 15.
    if (seconds >= 0) {
        state->loadPending = true;
        state->loadDue = c.now + seconds;
    }
    // Forgets ads whose handles are gone, so the list does not grow with every load.
    std::erase_if(c.ads, [](const std::shared_ptr<AdState>& a) { return !a->alive; });
    c.ads.push_back(state);
    return std::make_unique<DesktopAd>(state, mCore);
}

bool DesktopAds::Displays(AdFormat format) const { return mCore->displayed.count(format) > 0; }

void DesktopAds::Pump(double now) {
    Core& c = *mCore;
    c.now = now;
    // Comes before the ads are looked at, so an ad loaded without delay from this callback can
    // answer within the same pump.
    if (c.initDue && c.initDone) {
        c.initDue = false;
        // Moved out first, so the callback may call Initialize again without its new callback
        // being cleared.
        auto done = std::exchange(c.initDone, nullptr);
        if (c.initFails) done(std::nullopt);
        else done(AdapterStatus{{"desktop", "Ready"}});
    }
    // Collected first, delivered after: a handler may load, show or destroy ads.
    const auto ads = c.ads;
    for (const auto& ad : ads) {
        if (!ad->alive) continue;
        if (ad->loadPending && ad->loadDue <= now) {
            ad->loadPending = false;
            auto err = c.loadError.find(ad->request.unitId);
            // Looked up when the load falls due, so an error set after Load still applies. Code 0
            // means no error, which lets a script clear one.
            if (err != c.loadError.end() && err->second.code != 0) {
                c.Push(ad, Core::Kind::Failed, err->second);
            } else {
                ad->loaded = true;
                // A banner view shows its content once it arrives.
                if (IsView(ad->request.format) && c.displayed.count(ad->request.format)) ad->onScreen = true;
                c.Push(ad, Core::Kind::Loaded);
            }
        }
        if (ad->onScreen && IsFullScreen(ad->request.format) && ad->closeDue <= now && c.fullScreen == ad) {
            // The reward goes in ahead of the close, and both are delivered in this pump. If the
            // reward handler destroys the ad, the close is dropped.
            if (IsRewarded(ad->request.format)) c.Push(ad, Core::Kind::Rewarded);
            c.Push(ad, Core::Kind::Closed);
            ad->closeDue = 1e300;  // once
        }
    }
    // Events queued by a handler wait for the next pump.
    auto queue = std::exchange(c.queue, {});
    for (const auto& p : queue) c.Deliver(p);
}

// Empty while an ad is still opening. Opened at 10 with 5 seconds, it reports 3 left at 12.
std::optional<DesktopAds::FullScreen> DesktopAds::FullScreenOnScreen() const {
    const auto& ad = mCore->fullScreen;
    if (!ad || !ad->alive || !ad->onScreen) return std::nullopt;
    return FullScreen{ad->request.format, ad->request.unitId, mCore->showSeconds,
                      std::max(0.0, ad->closeDue - mCore->now)};
}

// In load order.
std::vector<DesktopAds::View> DesktopAds::ViewsOnScreen() const {
    std::vector<View> views;
    for (const auto& ad : mCore->ads)
        if (ad->alive && ad->onScreen && !IsFullScreen(ad->request.format))
            views.push_back({ad->request.format, ad->request.position, ad->request.unitId});
    return views;
}

void DesktopAds::CloseFullScreen() {
    Core& c = *mCore;
    const auto ad = c.fullScreen;
    // The last test skips an ad whose close is already queued.
    if (!ad || !ad->alive || !ad->onScreen || ad->closeDue > 1e299) return;
    ad->closeDue = 1e300;
    // No Rewarded event precedes it, so closing early forfeits the reward. The ad leaves the
    // screen at the next pump.
    c.Push(ad, Core::Kind::Closed);
}

void DesktopAds::SetLoadDelay(const std::string& unitId, double seconds) { mCore->loadDelay[unitId] = seconds; }
void DesktopAds::SetLoadError(const std::string& unitId, AdError error) { mCore->loadError[unitId] = std::move(error); }
void DesktopAds::SetShowSeconds(double seconds) { mCore->showSeconds = seconds; }
// Read when the opened event is delivered, as is the show time; an ad already on the screen keeps
// its course.
void DesktopAds::SetRewardEarned(bool earned) { mCore->closedByPlayer = !earned; }
void DesktopAds::SetHoldInitialize(bool hold) { mCore->holdInit = hold; }
void DesktopAds::FinishInitialize() {
    mCore->initFails = false;
    mCore->initDue = true;
}
void DesktopAds::FailInitialize() {
    // Stays set until FinishInitialize, so later initializations fail too.
    mCore->initFails = true;
    mCore->initDue = true;
}

void DesktopAds::Pay(const std::string& unitId, std::int64_t valueMicros) {
    // Needs neither a loaded nor a shown ad; a unit without a live ad is ignored.
    if (auto ad = mCore->LiveAdOf(unitId)) mCore->Push(ad, Core::Kind::Paid, {}, valueMicros);
}
void DesktopAds::Click(const std::string& unitId) {
    if (auto ad = mCore->LiveAdOf(unitId)) mCore->Push(ad, Core::Kind::Clicked);
}

int DesktopAds::InitializeRequests() const { return mCore->initRequests; }
bool DesktopAds::EventsOnMainThread() const { return mCore->eventsOnMainThread; }
int DesktopAds::LoadRequests(const std::string& unitId) const {
    auto it = mCore->loadRequests.find(unitId);
    return it == mCore->loadRequests.end() ? 0 : static_cast<int>(it->second.size());
}
std::vector<double> DesktopAds::LoadRequestTimes(const std::string& unitId) const {
    auto it = mCore->loadRequests.find(unitId);
    return it == mCore->loadRequests.end() ? std::vector<double>{} : it->second;
}
const std::vector<std::string>& DesktopAds::Shown() const { return mCore->shown; }
// Covers views, overlays and full-screen ads, but not one still opening.
bool DesktopAds::IsDisplayed(const std::string& unitId) const {
    for (const auto& ad : mCore->ads)
        if (ad->alive && ad->onScreen && ad->request.unitId == unitId) return true;
    return false;
}

}  // namespace engine
