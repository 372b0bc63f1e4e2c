/*
 * Builds a fixed widget tree and times two uses of it: a whole engine step, and a single raycast
 * through the UI camera. Each benchmark constructs its own UiBenchScene before its loop, so
 * building the tree and the first step are not timed. The step benchmark keeps the tweeners
 * running, while the hit test never steps and so queries a tree that stands still.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/events/UIBoxCollider.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A menu-sized UI: 5 panels of 100 widgets (sprites with buttons, labels with colour markup),
// 100 of them under a looping kit tweener (50 moves, 50 fades).
struct UiBenchScene {
    testkit::EngineFixture fx{1.0 / 60.0, 1.2f};
    UICamera* camera = nullptr;

    UiBenchScene() {
        Screen::SetResolution(1280, 720);
        GameObject* root = GameObject::Create("Root");
        root->AddComponent<UIRoot>();
        camera = GameObject::Create("Camera", root->transform())->AddComponent<UICamera>();
        int tweens = 0;
        for (int p = 0; p < 5; ++p) {
            GameObject* panelObject = GameObject::Create("Panel" + std::to_string(p), root->transform());
            panelObject->AddComponent<UIPanel>()->SetDepth(p);
            for (int i = 0; i < 100; ++i) {
                GameObject* go = GameObject::Create("W" + std::to_string(i), panelObject->transform());
                // x runs from -600 to 588 within a panel, and each panel's row lies 120 above the
                // one before, from y = -300 to 180.
                go->transform()->SetLocalPosition({-600.0f + 12.0f * static_cast<float>(i), -300.0f + 120.0f * static_cast<float>(p), 0});
                UIWidget* w = nullptr;
                if (i % 2 == 0) {
                    auto* s = go->AddComponent<UISprite>();
                    s->SetSpriteName("button");
                    go->AddComponent<UIBoxCollider>();
                    go->AddComponent<UIButton>();
                    w = s;
                } else {
                    auto* l = go->AddComponent<UILabel>();
                    l->SetText("[ff0000]1,250[-] CASH");
                    w = l;
                }
                w->SetDimensions(10, 40);
                w->SetDepth(i);
                // Every fifth widget gives 20 a panel, so the five panels reach the cap of 100
                // exactly. The cap matters only if the counts above change.
                if (i % 5 == 0 && tweens < 100) {
                    ++tweens;
                    // The count alternates as i goes up by 5, which also alternates sprites and
                    // labels. At i = 0 the count is 1 and a sprite gets a fade; at i = 5 it is 2
                    // and a label gets a move. All fades thus fall on sprites and all moves on
                    // labels.
                    if (tweens % 2 == 0) {
                        auto* t = go->AddComponent<TweenPosition>();
                        // Read after SetLocalPosition above, so the widget swings between its own
                        // place and 40 units higher.
                        t->from = go->transform()->localPosition();
                        t->to = t->from + Vector3{0, 40, 0};
                        t->duration = 0.5f;
                        t->style = UITweener::Style::PingPong;
                        t->method = UITweener::Method::EaseInOut;
                    } else {
                        auto* t = go->AddComponent<TweenAlpha>();
                        t->from = 1;
                        t->to = 0.2f;
                        t->duration = 0.7f;
                        t->style = UITweener::Style::Loop;
                    }
                }
            }
        }
        // Runs the first step here, so that its start-up work stays out of the timed loops.
        fx.Step();
    }
};

void BM_UiFrame(benchmark::State& state) {
    UiBenchScene scene;
    // PingPong and Loop tweeners do not finish, so the load stays the same however many iterations
    // are run.
    for (auto _ : state) scene.fx.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

// One touch hit test over the same 500 widgets (250 touchable).
void BM_UiHitTest(benchmark::State& state) {
    UiBenchScene scene;
    float x = 0;
    for (auto _ : state) {
        // Moves the touch 7 pixels each time so that it meets different widgets. The first sweep
        // climbs from 7 to 1204, later ones go from 40 to 1202, all inside the 1280 pixel width.
        x = x > 1200 ? 40 : x + 7;
        benchmark::DoNotOptimize(scene.camera->Raycast({x, 300}));
    }
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
