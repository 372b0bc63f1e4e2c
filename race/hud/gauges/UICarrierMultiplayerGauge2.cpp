/*
 * Shows race progress either as a two-car strip or as the widgets of one of four single-player
 * types. StartLayout builds the animators and reads the distance unit, SetGaugeMode switches
 * widgets and works out the pixel ratios, and the update methods apply those ratios to incoming
 * positions. A mode therefore has to be set before positions mean anything on screen. The timed
 * modes share one remembered time, which drives the warning colour.
 */
#include "race/hud/gauges/UICarrierMultiplayerGauge2.h"

#include <cmath>
#include <string>

#include "core/text/NumberPattern.h"
#include "core/helpers/ZorvUtils.h"
#include "core/timers/DelayedInvoke.h"
#include "core/ui/UIRootUtils.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"

namespace vd {

namespace {
void SetOn(const engine::Ref<engine::ui::UIWidget>& w, bool on) {
    if (auto* widget = w.get()) widget->gameObject()->SetActive(on);
}
void SetLabel(const engine::Ref<engine::ui::UILabel>& l, std::string text) {
    if (auto* label = l.get()) label->SetText(std::move(text));
}
}  // namespace

void UICarrierMultiplayerGauge2::Start() { StartLayout(); }

// Kept apart from Start so that a derived gauge can run the same set-up from its own Start.
void UICarrierMultiplayerGauge2::StartLayout() {
    if (mProgressSlide) return;  // the centre gauge may have started us first
    if (auto* panel = RaceProgressWidget.get()) {
        const float y = UIRootUtils::RootCoordinates(panel->transform()->position()).y;
        // The distance that takes the panel past the screen edge. With a root height of 720, a
        // panel at y 300 and 80 high: 360 - 300 gives 60 to the edge, plus 40 for half the panel
        // and 100 of margin, so 200. It is measured from the current position, so it has to be
        // taken before the panel is moved.
        const float offset = UIRootUtils::Height() / 2 - std::fabs(y) +
                             static_cast<float>(panel->height() / 2) + 100.0f;
        mProgressSlide.emplace(panel, engine::Vector3{0, offset, 0});
    }
    mTimeAddedScale.emplace(TimeAdded.get(), engine::Vector3{1, 0, 1});
    // Read once, so a change of units during the race does not show. Any value but 0 means miles.
    mMilageUnits = PlayerData::Instance().Units() != 0;
    // A hide of zero length, so the added-time label is out of sight until AddTime.
    mTimeAddedScale->Hide(0.0f, 0.0f, true);
}

void UICarrierMultiplayerGauge2::SetGaugeMode(bool multiplayer, EType type, std::string_view,
                                              std::string_view, int distance, int time, int count) {
    mDistance = distance;
    mTime = time;
    mCount = count;
    if (multiplayer) {
        SetOn(MultiplayerRace, true);
        SetOn(CheckPointRace, false);
        SetOn(TimeRace, false);
        SetOn(OvertakeRace, false);
        SetOn(PointBasedRace, false);
        if (auto* strip = MultiplayerRace.get()) {
            // Provisional scale: 15 units across fill the strip's height, and the race distance
            // fills its width. A strip 600 wide over a distance of 3000 gives 0.2 pixels per unit.
            // InitMultiplayerRace can replace both ratios with ones for a given length and width.
            mMultiplayerWidthRatio = static_cast<float>(strip->height()) / 15.0f;
            mMultiplayerLengthRatio = distance > 0 ? static_cast<float>(strip->width()) / static_cast<float>(distance) : 0.0f;
        }
        return;
    }
    const int t = static_cast<int>(type);
    // An unknown type leaves the widgets as they were, though the three numbers above are already
    // stored.
    if (t < 0 || t > 3) return;
    SetOn(CheckPointRace, t == 0);
    // The checkpoint race needs these widgets too, because UpdateCheckpointRace writes to the time
    // race's labels.
    SetOn(TimeRace, t == 0 || t == 1);
    SetOn(OvertakeRace, t == 2);
    SetOn(PointBasedRace, t == 3);
    SetOn(MultiplayerRace, false);
    if (t == 0) InitCheckPointRace(distance, count);
}

// Spreads the checkpoint marks evenly along the track and finds how many pixels the player's bar
// grows per unit driven.
void UICarrierMultiplayerGauge2::InitCheckPointRace(int distance, int count) {
    auto* track = DistanceSprite.get();
    const float w = track ? static_cast<float>(track->width()) : 0.0f;
    const engine::Vector3 origin = track ? track->transform()->localPosition() : engine::Vector3{};
    for (std::size_t i = 0; i < MarkSprites.size(); ++i) {
        auto* mark = MarkSprites[i].get();
        if (!mark) continue;
        const bool on = static_cast<int>(i) < count;
        mark->gameObject()->SetActive(on);
        // Dividing by count is sound only inside this test: a mark is on only if its index is
        // below count, so count is at least 1. With a track 400 wide and 4 checkpoints the marks
        // stand at 100, 200, 300 and 400, the last at the track's end.
        if (on)
            mark->transform()->SetLocalPosition(
                {origin.x + w / static_cast<float>(count) * static_cast<float>(i + 1), origin.y, origin.z});
    }
    if (auto* bar = PlayerCarSprite.get()) bar->SetWidth(0);
    // A count or distance of 0 leaves the bar at width 0.
    const long long whole = static_cast<long long>(distance) * count;
    // distance is the length of one leg, so the whole race is distance * count, multiplied in 64
    // bits to avoid int overflow. Four legs of 1000 on a track 400 wide give 0.1, and 2500 driven
    // draws a bar of 250.
    mPlayerCarPositionMultiplier = whole > 0 ? w / static_cast<float>(whole) : 0.0f;
}

void UICarrierMultiplayerGauge2::InitMultiplayerRace(float length, float width) {
    auto* strip = MultiplayerRace.get();
    if (!strip) return;
    // A length or width that is not positive gives a ratio of 0, which puts both markers at the
    // strip's start or on its centre line instead of dividing by zero.
    mMultiplayerLengthRatio = length > 0 ? static_cast<float>(strip->width()) / length : 0.0f;
    mMultiplayerWidthRatio = width > 0 ? static_cast<float>(strip->height()) / width : 0.0f;
}

// Touches the colour only when the time passes 10 s between two calls: from 10.2 to 9.9 it turns
// red, and from 8 to 23, after time is added, it turns white again.
void UICarrierMultiplayerGauge2::ColourTime(const engine::Ref<engine::ui::UILabel>& l, float remaining) {
    if (auto* label = l.get()) {
        if (remaining < 10 && mOldRemainingTime > 10) {
            label->SetColor(Config::Menu::RedColor);
            label->effectColor = Config::Menu::RedColor;
        } else if (remaining > 10 && mOldRemainingTime < 10) {
            label->SetColor(Config::Menu::WhitColor);
            label->effectColor = Config::Menu::WhitColor;
        }
    }
    // Stored even without a label, and shared by all timed modes, so each update method calls this
    // once per update.
    mOldRemainingTime = remaining;
}

void UICarrierMultiplayerGauge2::UpdateCheckpointRace(int driven, float toNext, float remaining) {
    ColourTime(TimeRaceRemainingTime, remaining);
    // driven counts from the start of the race, not from the last checkpoint, since the multiplier
    // covers all legs.
    if (auto* bar = PlayerCarSprite.get())
        bar->SetWidth(static_cast<int>(mPlayerCarPositionMultiplier * static_cast<float>(driven)));
    SetLabel(TimeRaceRemainingTime, ZorvUtils::Instance().FloatToTime(remaining));
    float km = toNext / 1000.0f;
    // 4000 metres are 4 km, shown as 2.5 in miles.
    if (mMilageUnits) km /= 1.6f;
    SetLabel(TimeRaceRemainingDistance, NumberPattern("00.00").Format(km));
}

// Writes to the same two labels as UpdateCheckpointRace but leaves the checkpoint bar alone.
void UICarrierMultiplayerGauge2::UpdateTimeRace(int distanceLeft, float remaining) {
    ColourTime(TimeRaceRemainingTime, remaining);
    SetLabel(TimeRaceRemainingTime, ZorvUtils::Instance().FloatToTime(remaining));
    float km = static_cast<float>(distanceLeft) / 1000.0f;
    if (mMilageUnits) km /= 1.6f;
    SetLabel(TimeRaceRemainingDistance, NumberPattern("00.00").Format(km));
}

void UICarrierMultiplayerGauge2::UpdateOvertakeRace(int overtakesLeft, float remaining) {
    ColourTime(OvertakeRaceRemainingTime, remaining);
    SetLabel(OvertakeRaceRemainingTime, ZorvUtils::Instance().FloatToTime(remaining));
    SetLabel(OvertakeRaceRemainingOvertake, std::to_string(overtakesLeft));
}

void UICarrierMultiplayerGauge2::UpdatePointBasedRace(int pointsLeft, float remaining) {
    ColourTime(PointBasedRaceRemainingTime, remaining);
    SetLabel(PointBasedRaceRemainingTime, ZorvUtils::Instance().FloatToTime(remaining));
    SetLabel(PointBasedRaceRemainingPoint, std::to_string(pointsLeft));
}

void UICarrierMultiplayerGauge2::AddTime(float duration, float delay, int seconds) {
    // The text is set before the animation starts, so the label never appears with the previous
    // amount.
    SetLabel(TimeAddedLabel, "+" + std::to_string(seconds));
    if (!mTimeAddedScale) return;
    engine::Ref<engine::Behaviour> self(this);
    // delay is how long the label stays up, counted from Show's callback. Both callbacks run later
    // and test self first, as the gauge may be gone by then.
    mTimeAddedScale->Show(duration, 0.0f, [self, this, duration, delay] {
        if (!self) return;
        DelayedInvoke::GetNewInstance().InvokeLater(this, delay, [self, this, duration] {
            if (self && mTimeAddedScale) mTimeAddedScale->Hide(duration, 0.0f);
        });
    });
}

void UICarrierMultiplayerGauge2::UpdateMultiplayerRace(engine::Vector2 player, engine::Vector2 opponent) {
    auto* strip = MultiplayerRace.get();
    // Race positions start at 0 while local positions start at the strip's middle, so half the
    // width is taken off. On a strip 600 wide at 0.2 pixels per unit, x 750 lands at 150 - 300 =
    // -150. The sign of y is turned, so a larger y sits lower.
    const float half = strip ? static_cast<float>(strip->width() / 2) : 0.0f;
    auto place = [&](const engine::Ref<engine::ui::UIWidget>& marker, engine::Vector2 at) {
        if (auto* m = marker.get())
            m->transform()->SetLocalPosition(
                {at.x * mMultiplayerLengthRatio - half, -at.y * mMultiplayerWidthRatio, 0});
    };
    place(PlayerVehicle, player);
    place(OpponentVehicle, opponent);
}

void UICarrierMultiplayerGauge2::ShowProgressPanel(float duration, float delay) {
    // The slide is empty if the layout has not started or has no panel; showing then does nothing.
    if (mProgressSlide) mProgressSlide->Show(duration, delay, {}, {}, 1);
}

void UICarrierMultiplayerGauge2::Show(float duration) { ShowProgressPanel(duration, 0.0f); }

void UICarrierMultiplayerGauge2::Hide(float duration, float delay) {
    if (mProgressSlide) mProgressSlide->Hide(duration, delay, {}, {}, -1);
    // The added-time label goes at once, without waiting for the panel's delay or slide.
    if (mTimeAddedScale) mTimeAddedScale->Hide(0.0f, 0.0f, true);
}

}  // namespace vd
