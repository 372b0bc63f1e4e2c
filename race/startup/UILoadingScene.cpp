/*
 * Drives a fading overlay from the progress reports of a scene load. LoadingAction hands out the
 * callback, which passes each report to OnProgress; the first report fades the widget in, and each
 * one publishes its percentage.
 */
#include "race/startup/UILoadingScene.h"

#include "race/hud/output/OutputManager.h"

namespace vd {

void UILoadingScene::Start() { Init(); }

void UILoadingScene::Init() {
    if (mInitiated) return;
    mInitiated = true;
    if (auto* root = RootWidget.get()) {
        mRootWidgetAE.emplace(root, 0.0f);
        mRootWidgetAE->Hide(0, 0);
    }
    mShow = false;
}

const GameLoader::ProgressCallback& UILoadingScene::LoadingAction() {
    if (!mLoadingAction) {
        engine::Ref<UILoadingScene> self(this);
        mLoadingAction = [self](float progress) {
            if (auto* overlay = self.get()) overlay->OnProgress(progress);
        };
    }
    return mLoadingAction;
}

void UILoadingScene::OnProgress(float progress) {
    // A report may come before Start. Setting up the hidden state here first means that a later
    // Start finds mInitiated set and does not hide the overlay again.
    Init();
    if (!mShow) {
        mShow = true;
        ShowWidget(0.1f, 0);
    }
    // Progress is taken as a fraction: 0.35 is published as 35.
    mLastPercent = progress * 100.0f;
    OutputManager::Instance()->SetData(kPercentChannel, mLastPercent);
}

void UILoadingScene::ShowWidget(float duration, float delay, std::function<void()> then) {
    Init();
    if (mRootWidgetAE) mRootWidgetAE->Show(duration, delay, std::move(then));
}

void UILoadingScene::HideWidget(float duration, float delay, std::function<void()> then) {
    Init();
    if (mRootWidgetAE) mRootWidgetAE->Hide(duration, delay, std::move(then));
}

}  // namespace vd
