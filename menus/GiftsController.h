#pragma once

#include <random>
#include <string>
#include <vector>

#include "core/timers/DelayedInvoke.h"
#include "core/ui/toggles/ToggleOnOff.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

// The gifts panel: 1000 cash once each for opening the game's Facebook, Twitter and YouTube
// pages, and a repeatable rewarded-video gift of 500 cash or, by chance, 1 gold. Rewards are
// reported through the events; the presenter pays them. Links open only through the launcher.
class GiftsController : public engine::Behaviour {
public:
    static constexpr int kPageGift = 1000;
    static constexpr int kVideoCash = 500;

    engine::Ref<ToggleOnOff> FacebookOnOff, TwitterOnOff, YoutubeOnOff, WatchVideoOnOff;
    std::vector<engine::Ref<engine::ui::UIWidget>> WatchVideoGoldRewards, WatchVideoCashRewards;
    std::string FACEBOOK_APP_LINK, FACEBOOK_BROWSER_LINK, TWITTER_BROWSER_LINK, YOUTUBE_BROWSER_LINK;

    engine::Event<int> OnCashAdded;
    engine::Event<int> OnGoldAdded;

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void OnFacebookClicked();
    void OnTwitterClicked();
    void OnYoutubeClicked();
    void OnWatchVideoClicked();
    void OnVideoWatched();
    void SetVideoAvailable(bool available);
    bool IsVideoBonusGold() const { return mIsVideoBonusGold; }
    // Tests fix the draw.
    void SeedChance(unsigned seed) { mRandom.seed(seed); }

private:
    enum class Page { kFacebook, kTwitter, kYoutube };
    void PayPageLater(Page page);
    static bool Paid(Page page);

    DelayedInvoke mDelayed;
    std::mt19937 mRandom{std::random_device{}()};
    int mVideoWatchedToken = -1;
    int mVideoReadyToken = -1;
    bool mIsVideoBonusGold = false;
    bool mLeftAppToFacebook = false;
    bool mCheckLeftAppToFacebook = false;
    bool mPending[3] = {false, false, false};  // a page gift on its way is not paid twice
};

}  // namespace vd
