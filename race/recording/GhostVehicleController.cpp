/*
 * Wraps a CarPlayer with the visible side of a replayed car. Init gathers the renderers and links
 * the player's end event, StartPlay passes on the data and shows the car, and StopPlay ends the
 * run. For a ghost, showing the car also starts a routine that keeps adjusting the tint by
 * distance until the car is hidden.
 */
#include "race/recording/GhostVehicleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "race/recording/CarPlayer.h"
#include "race/recording/RecordingRace.h"

namespace vd {

void GhostVehicleController::Start() {
    if (!mInitiated) Init();
}

void GhostVehicleController::Init() {
    mInitiated = true;
    mRenderers.clear();
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) mRenderers.emplace_back(r);
    if (NonPhysicalVehicleType == ENonPhysicalVehicleType::GHOST) {
        // Only the material of the first renderer is taken, and later tint changes go through it
        // alone.
        if (!mRenderers.empty() && mRenderers.front()) mGhostMateral = mRenderers.front()->sharedMaterial();
        mOriginOfGhostTransform = engine::Ref<engine::Transform>(Recording::RecordingRace::PlayerVehicle());
        SetGhostAlpha(0);
    }
    for (auto& r : mRenderers)
        if (engine::Renderer* renderer = r.get()) renderer->SetEnabled(false);
    if (auto* player = GetComponent<Recording::CarPlayer>()) {
        mCarPlayer = engine::Ref<Recording::CarPlayer>(player);
        // Without subscribers the player is left running. Otherwise it is stopped before the event
        // is relayed, so the end is not raised again next frame and a subscriber may start a new
        // replay at once. The car itself stays visible.
        player->OnFinishedEvent.Subscribe(this, [this] {
            if (!OnFinishedEvent.HasSubscribers()) return;
            if (auto* p = mCarPlayer.get()) p->StopPlay();
            OnFinishedEvent.Invoke();
        });
    }
}

void GhostVehicleController::SetRecordData(std::shared_ptr<Recording::RecordData> data) {
    if (auto* p = mCarPlayer.get()) p->SetRecordData(std::move(data));
}

void GhostVehicleController::SeekIndex(int index) {
    if (auto* p = mCarPlayer.get()) p->SeekIndex(index);
}

void GhostVehicleController::SetPlaySpeed(float speed) {
    if (auto* p = mCarPlayer.get()) p->SetPlaySpeed(speed);
}

void GhostVehicleController::StartPlay(bool reset, std::shared_ptr<Recording::RecordData> data) {
    // mCarPlayer is set only by Init; without this call the data would be dropped.
    if (!mInitiated) Init();
    SetRecordData(std::move(data));
    auto* p = mCarPlayer.get();
    // The car is shown only if the player accepts the start, which it refuses while already
    // playing or without samples.
    if (p && p->StartPlay(reset)) SetVehicleEnable(true);
}

void GhostVehicleController::StopPlay() {
    // A REPLAY car keeps its renderers on after stopping.
    if (NonPhysicalVehicleType == ENonPhysicalVehicleType::GHOST) SetVehicleEnable(false);
    if (auto* p = mCarPlayer.get()) p->StopPlay();
    mIsGhostVehicleEnabled = false;
}

void GhostVehicleController::SetVehicleEnable(bool enabled) {
    mIsGhostVehicleEnabled = enabled;
    for (auto& r : mRenderers)
        if (engine::Renderer* renderer = r.get()) renderer->SetEnabled(enabled);
    if (NonPhysicalVehicleType != ENonPhysicalVehicleType::GHOST) return;
    // The flag allows one visibility routine at a time, even if the car is enabled twice in a row.
    if (enabled && !mUpdateGhostVisibilityIsRunning) {
        mUpdateGhostVisibilityIsRunning = true;
        mVisibilityRoutine = StartRoutine(Visibility());
    } else if (!enabled && mUpdateGhostVisibilityIsRunning) {
        StopRoutine(mVisibilityRoutine);
        mUpdateGhostVisibilityIsRunning = false;
    }
}

void GhostVehicleController::SetGhostAlpha(float alpha) {
    if (!mGhostMateral) return;
    engine::Color tint = mGhostMateral->GetColor("_TintColor");
    tint.a = alpha;
    mGhostMateral->SetColor("_TintColor", tint);
}

float GhostVehicleController::GhostAlpha() const {
    return mGhostMateral ? mGhostMateral->GetColor("_TintColor").a : 0.0f;
}

float GhostVehicleController::UpdateGhostVisibility() {
    engine::Transform* origin = mOriginOfGhostTransform.get();
    if (!origin) origin = Recording::RecordingRace::PlayerVehicle();
    if (!mGhostMateral || !origin) return mUpdateVisibilityInterval;
    // The distance is squared, so the limits 3, 80 and 400 stand for about 1.7, 8.9 and 20 units.
    const float d2 = (origin->position() - transform()->position()).sqrMagnitude();
    if (d2 < 3.0f) {
        SetGhostAlpha(0);
        return mUpdateVisibilityInterval = 0.03f;
    }
    if (d2 < 80.0f) {
        // A squared distance of 41.5 gives f = 0.5, and with the default ghost colour an alpha of
        // 0.25. The alpha follows from distance alone, while the colour also depends on the tint
        // left by the previous look.
        const float f = engine::Mathf::Clamp01((d2 - 3.0f) / 77.0f);
        engine::Color tint = engine::Color::Lerp(mGhostMateral->GetColor("_TintColor"), mGhostColor, f);
        tint.a = f * mGhostColor.a;
        mGhostMateral->SetColor("_TintColor", tint);
        return mUpdateVisibilityInterval = 0.05f;
    }
    // From 80 on, the tint stays as it was and only the wait grows, since a distant ghost needs
    // fewer looks.
    return mUpdateVisibilityInterval = d2 < 400.0f ? 0.2f : 0.5f;
}

engine::Routine GhostVehicleController::Visibility() {
    while (true) co_await engine::WaitForSeconds{UpdateGhostVisibility()};
}

}  // namespace vd
