/*
 * Drives two badges from the previous and the new multiplier: SetMultiplier picks the tweens for
 * that change, and the finish callbacks switch a badge off once it has shrunk. Splitting it this
 * way keeps a badge visible while it shrinks. Start hides both badges before it hooks the
 * callbacks.
 */
#include "race/hud/popups/ScoreMultipliedHandler.h"

namespace vd {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.get()) g->SetActive(on);
}
// The callbacks are not told which way a tween ran, so the scale decides: below 0.01 the badge has
// shrunk, otherwise it stays. A missing object counts as not shrunk.
bool Shrunk(const engine::Ref<engine::GameObject>& go) {
    auto* g = go.get();
    return g && g->transform()->localScale().x < 0.01f;
}
}  // namespace

void ScoreMultipliedHandler::Start() {
    mOldMultiplier = 1;
    SetMultiplier(1);
    if (auto* t = Widget2ScaleTween.get()) t->onFinished.Add(this, [this] { Badge2Finished(); });
    if (auto* t = Widget1ScaleTween.get()) t->onFinished.Add(this, [this] { Badge1Finished(); });
}

void ScoreMultipliedHandler::Play(const engine::Ref<engine::ui::UITweener>& tween, bool forward) {
    if (auto* t = tween.get()) t->Play(forward);
}

void ScoreMultipliedHandler::Badge2Finished() {
    if (Shrunk(MultiplierWidget2)) SetActive(MultiplierWidget2, false);
}

void ScoreMultipliedHandler::Badge1Finished() {
    if (!Shrunk(MultiplierWidget1)) return;
    SetActive(MultiplierWidget1, false);
    SetActive(MultiplierWidget2, false);
}

// Values other than 2 and 4 are handled alike, as no multiplier. Repeating 2 changes nothing,
// since neither inner case matches.
void ScoreMultipliedHandler::SetMultiplier(int m) {
    const int p = mOldMultiplier;
    if (m == 4) {
        SetActive(MultiplierWidget1, true);
        SetActive(MultiplierWidget2, true);
        Play(LabelTweenColor, true);
        Play(Widget1PositionTween, true);
        Play(Widget2ScaleTween, true);
        // Straight from 1, badge 1 has not grown yet: grow it too, or only badge 2 shows.
        if (p == 1) Play(Widget1ScaleTween, true);
    } else if (m == 2) {
        // From 4 to 2 badge 1 stays: its position tween runs back while badge 2 shrinks, and
        // Badge2Finished then hides badge 2.
        if (p == 4) {
            Play(Widget1PositionTween, false);
            Play(Widget2ScaleTween, false);
        } else if (p == 1) {
            SetActive(MultiplierWidget1, true);
            SetActive(MultiplierWidget2, false);
            Play(Widget1ScaleTween, true);
            Play(LabelTweenColor, true);
        }
    } else if (p == 2) {
        // From 2 to 1 badge 1 stays active while it shrinks, until Badge1Finished hides it.
        Play(Widget1ScaleTween, false);
        Play(LabelTweenColor, false);
    } else {
        // The remaining cases, such as 4 to 1 or the call from Start, hide both badges at once
        // without a shrink.
        SetActive(MultiplierWidget1, false);
        SetActive(MultiplierWidget2, false);
        for (auto* t : {Widget1PositionTween.get(), Widget1ScaleTween.get(), Widget2ScaleTween.get()})
            if (t) t->SetEnabled(false);
    }
    mOldMultiplier = m;
}

}  // namespace vd
