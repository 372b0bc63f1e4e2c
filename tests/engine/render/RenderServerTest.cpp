#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/input/InputBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderServer.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/widgets/UIWidget.h"

using namespace engine;
using engine::testkit::EngineFixture;

namespace {

RenderServer& Server() { return Engine::Current().render(); }

// One of every kind the server knows, on one object.
struct Drawables {
    GameObject* go;
    Camera* camera;
    MeshRenderer* renderer;
    Light* light;
    LensFlare* flare;
    ParticleSystem* particles;
    ui::UIWidget* widget;

    explicit Drawables(const char* name) : go(GameObject::Create(name)) {
        camera = go->AddComponent<Camera>();
        renderer = go->AddComponent<MeshRenderer>();
        light = go->AddComponent<Light>();
        flare = go->AddComponent<LensFlare>();
        particles = go->AddComponent<ParticleSystem>();
        widget = go->AddComponent<ui::UIWidget>();
    }
};

RenderCounts Counts() { return Server().nullBackend()->lastCounts(); }

void ExpectCounts(const RenderCounts& c, int each) {
    EXPECT_EQ(c.cameras, each);
    EXPECT_EQ(c.renderers, each);
    EXPECT_EQ(c.lights, each);
    EXPECT_EQ(c.flares, each);
    EXPECT_EQ(c.particles, each);
    EXPECT_EQ(c.widgets, each);
}

// Copies what each frame held, to check a frame is exactly the live set.
class RecordingBackend final : public RenderBackend {
public:
    void Draw(const RenderFrame& frame) override {
        renderers = frame.renderers;
        fog = frame.settings.fog;
        frameCount = frame.frameCount;
        ++draws;
    }
    std::vector<Renderer*> renderers;
    bool fog = false;
    int frameCount = 0;
    int draws = 0;
};

}  // namespace

TEST(RenderServer, TheNullBackendCountsWhatIsInTheWorldEachFrame) {
    EngineFixture fx;
    ASSERT_NE(Server().nullBackend(), nullptr);
    Drawables a("A");
    Drawables b("B");
    fx.Step();
    EXPECT_EQ(Server().nullBackend()->framesDrawn(), 1);
    EXPECT_EQ(Server().nullBackend()->lastFrameCount(), Time::frameCount());
    ExpectCounts(Counts(), 2);

    a.go->SetActive(false);
    fx.Step();
    ExpectCounts(Counts(), 1);

    // Components with their own flag leave while disabled.
    b.renderer->SetEnabled(false);
    b.camera->SetEnabled(false);
    b.widget->SetEnabled(false);
    fx.Step();
    EXPECT_EQ(Counts().renderers, 0);
    EXPECT_EQ(Counts().cameras, 0);
    EXPECT_EQ(Counts().widgets, 0);
    EXPECT_EQ(Counts().lights, 1);

    // Coming back puts a component after those that stayed.
    a.go->SetActive(true);
    b.renderer->SetEnabled(true);
    EXPECT_EQ(Server().renderers(), (std::vector<Renderer*>{a.renderer, b.renderer}));
    b.light->SetEnabled(false);
    b.light->SetEnabled(true);
    EXPECT_EQ(Server().lights(), (std::vector<Light*>{a.light, b.light}));

    Destroy(a.go);
    Destroy(b.particles);  // removal waits for the end of the frame
    EXPECT_EQ(Server().particles(), std::vector<ParticleSystem*>{b.particles});
    fx.Step();
    EXPECT_EQ(Server().nullBackend()->framesDrawn(), 4);
    EXPECT_EQ(Counts().particles, 0);
    EXPECT_EQ(Counts().renderers, 1);
}

TEST(RenderServer, MainCameraIsTheFirstRegisteredTaggedEnabledOne) {
    EngineFixture fx;
    auto* first = GameObject::Create("First");
    auto* firstCam = first->AddComponent<Camera>();
    auto* second = GameObject::Create("Second");
    auto* secondCam = second->AddComponent<Camera>();
    auto* untagged = GameObject::Create("Untagged")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    second->SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), secondCam);
    first->SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), firstCam);
    firstCam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), secondCam);
    firstCam->SetEnabled(true);  // back, but behind the second now
    EXPECT_EQ(Camera::main(), secondCam);
    Destroy(second);
    EXPECT_EQ(Camera::main(), firstCam);
    first->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Server().cameras(), std::vector<Camera*>{untagged});
}

TEST(RenderServer, AnotherBackendGetsTheLiveSetAndTheSettings) {
    EngineFixture fx;
    auto backend = std::make_unique<RecordingBackend>();
    RecordingBackend* recording = backend.get();
    Server().SetBackend(std::move(backend));
    EXPECT_EQ(Server().nullBackend(), nullptr);
    RenderSettings::SetFog(true);

    fx.LoadScene(1, [](Scene) { Drawables("InScene"); });
    fx.Step();
    ASSERT_EQ(recording->renderers.size(), 1u);
    EXPECT_TRUE(recording->fog);
    EXPECT_EQ(recording->frameCount, Time::frameCount());

    // Unloading the scene takes its components out before the next frame.
    fx.LoadScene(2, [](Scene) {});
    fx.Step();
    EXPECT_TRUE(recording->renderers.empty());
    EXPECT_EQ(recording->draws, 2);

    Server().SetBackend(nullptr);
    ASSERT_NE(Server().nullBackend(), nullptr);
}

namespace {

// Presses a key on every poll, as a device would.
class HeldKeyBackend final : public InputBackend {
public:
    void Poll(InputState& state) override {
        ++polls;
        state.SetKey(KeyCode::Space, true);
    }
    int polls = 0;
};

class KeyReader : public Behaviour {
public:
    bool sawDown = false;
    void Update() override { sawDown = sawDown || Input::GetKeyDown(KeyCode::Space); }
};

}  // namespace

TEST(InputBackend, IsPolledBeforeTheFrameFixesItsView) {
    EngineFixture fx;
    auto* reader = GameObject::Create("Reader")->AddComponent<KeyReader>();
    fx.Step();
    EXPECT_FALSE(reader->sawDown);  // the default polls nothing

    auto backend = std::make_unique<HeldKeyBackend>();
    HeldKeyBackend* held = backend.get();
    Engine::Current().SetInputBackend(std::move(backend));
    fx.Step();
    EXPECT_EQ(held->polls, 1);
    EXPECT_TRUE(reader->sawDown);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Engine::Current().SetInputBackend(nullptr);
    fx.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));  // still held: nothing released it
}
