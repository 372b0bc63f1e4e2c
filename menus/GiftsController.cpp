/*
 * Pays the panel's gifts. A page click opens its link and queues PayPageLater, which records the
 * gift in PlayerData, turns the toggle on and raises OnCashAdded; the PlayerData flags decide
 * whether a page can still pay, and mPending covers the seconds in between. The video gift runs on
 * events that Start subscribes to and OnDestroy drops, with mIsVideoBonusGold holding what the
 * next video brings. Deferred callbacks keep an engine::Ref and test it before touching the
 * controller.
 */
#include "menus/GiftsController.h"

#include "engine/platform/Desktop.h"
#include "profile/PlayerData.h"
#include "services/ads/facades/ZorvRewardedVideoManager.h"

namespace vd {

namespace {
// A toggle left unset is skipped. atOnce picks SetInitialState, used while Start fills the panel;
// later changes go through SetState.
void SetToggle(const engine::Ref<ToggleOnOff>& toggle, bool on, bool atOnce) {
    if (auto* t = toggle.get()) atOnce ? t->SetInitialState(on) : t->SetState(on);
}
}  // namespace

bool GiftsController::Paid(Page page) {
    PlayerData& p = PlayerData::Instance();
    switch (page) {
        case Page::kFacebook: return p.FreeCashFacebook();
        case Page::kTwitter: return p.FreeCashTwitter();
        case Page::kYoutube: return p.FreeCashYoutube();
    }
    return true;
}

void GiftsController::Start() {
    // Has to come before SetVideoAvailable, which picks the reward icons from it. The first video
    // therefore pays cash; gold is drawn only after one was watched.
    mIsVideoBonusGold = false;
    PlayerData& p = PlayerData::Instance();
    SetToggle(FacebookOnOff, p.FreeCashFacebook(), true);
    SetToggle(TwitterOnOff, p.FreeCashTwitter(), true);
    SetToggle(YoutubeOnOff, p.FreeCashYoutube(), true);
    auto* videos = ZorvRewardedVideoManager::Instance();
    SetVideoAvailable(videos->IsVideoAvaliable());
    engine::Ref<GiftsController> self(this);
    mVideoReadyToken = videos->OnVideoReadyEvent.Subscribe([self] {
        if (auto* g = self.get()) g->SetVideoAvailable(true);
    });
    mVideoWatchedToken = videos->OnVideoWatchedEvent.Subscribe([self] {
        if (auto* g = self.get()) g->OnVideoWatched();
    });
}

void GiftsController::OnDestroy() {
    if (ZorvRewardedVideoManager::IsDestroyed()) return;
    auto* videos = ZorvRewardedVideoManager::Instance();
    videos->OnVideoReadyEvent.Unsubscribe(mVideoReadyToken);
    videos->OnVideoWatchedEvent.Unsubscribe(mVideoWatchedToken);
}

void GiftsController::OnApplicationPause(bool /*paused*/) {
    // Counts only the first pause notice after a Facebook click. Clearing the check flag keeps
    // later pauses from setting mLeftAppToFacebook again.
    if (!mCheckLeftAppToFacebook) return;
    mLeftAppToFacebook = true;
    mCheckLeftAppToFacebook = false;
}

void GiftsController::SetVideoAvailable(bool available) {
    // The toggle is inverted: on means there is no video to watch.
    SetToggle(WatchVideoOnOff, !available, false);
    if (!available) return;
    for (auto& w : WatchVideoGoldRewards)
        if (auto* widget = w.get()) widget->gameObject()->SetActive(mIsVideoBonusGold);
    for (auto& w : WatchVideoCashRewards)
        if (auto* widget = w.get()) widget->gameObject()->SetActive(!mIsVideoBonusGold);
}

void GiftsController::PayPageLater(Page page) {
    mPending[static_cast<int>(page)] = true;
    engine::Ref<GiftsController> self(this);
    mDelayed.InvokeLater(this, 2.0f, [self, page] {
        auto* g = self.get();
        // Asked again because two seconds have passed since the click.
        if (!g || Paid(page)) return;
        PlayerData& p = PlayerData::Instance();
        switch (page) {
            case Page::kFacebook:
                p.SetFreeCashFacebook(true);
                SetToggle(g->FacebookOnOff, true, false);
                g->mCheckLeftAppToFacebook = false;
                break;
            case Page::kTwitter:
                p.SetFreeCashTwitter(true);
                SetToggle(g->TwitterOnOff, true, false);
                break;
            case Page::kYoutube:
                p.SetFreeCashYoutube(true);
                SetToggle(g->YoutubeOnOff, true, false);
                break;
        }
        g->mPending[static_cast<int>(page)] = false;
        g->OnCashAdded.Invoke(kPageGift);
    });
}

void GiftsController::OnTwitterClicked() {
    if (Paid(Page::kTwitter) || mPending[1]) return;
    engine::Desktop::OpenURL(TWITTER_BROWSER_LINK);
    PayPageLater(Page::kTwitter);
}

void GiftsController::OnYoutubeClicked() {
    if (Paid(Page::kYoutube) || mPending[2]) return;
    engine::Desktop::OpenURL(YOUTUBE_BROWSER_LINK);
    PayPageLater(Page::kYoutube);
}

void GiftsController::OnFacebookClicked() {
    if (Paid(Page::kFacebook) || mPending[0]) return;
    // PayPageLater sets this flag only a second later, so without it a second click in that time
    // would queue the gift twice. Index 0 is Page::kFacebook; the payment comes after 1 + 2 = 3
    // seconds.
    mPending[0] = true;
    mLeftAppToFacebook = false;
    mCheckLeftAppToFacebook = true;
    engine::Desktop::OpenURL(FACEBOOK_APP_LINK);
    engine::Ref<GiftsController> self(this);
    // A second of game time to see whether the game left for the page's own application.
    mDelayed.InvokeLater(this, 1.0f, [self] {
        auto* g = self.get();
        if (!g) return;
        if (g->mLeftAppToFacebook) g->mLeftAppToFacebook = false;
        else engine::Desktop::OpenURL(g->FACEBOOK_BROWSER_LINK);
        g->PayPageLater(Page::kFacebook);
    });
}

void GiftsController::OnWatchVideoClicked() {
    auto* videos = ZorvRewardedVideoManager::Instance();
    videos->ShowVideo({});
    SetVideoAvailable(videos->IsVideoAvaliable());
}

void GiftsController::OnVideoWatched() {
    // Taken before the new draw: the payment belongs to the video just watched, the icons to the
    // next one.
    const bool gold = mIsVideoBonusGold;
    // The draw is 0 to 99 and 74 to 99 win, so gold comes up 26 times in 100.
    mIsVideoBonusGold = std::uniform_int_distribution<int>(0, 99)(mRandom) > 73;
    SetVideoAvailable(ZorvRewardedVideoManager::Instance()->IsVideoAvaliable());
    engine::Ref<GiftsController> self(this);
    mDelayed.InvokeLater(this, 0.7f, [self, gold] {
        auto* g = self.get();
        if (!g) return;
        if (gold) g->OnGoldAdded.Invoke(1);
        else g->OnCashAdded.Invoke(kVideoCash);
    });
}

}  // namespace vd
