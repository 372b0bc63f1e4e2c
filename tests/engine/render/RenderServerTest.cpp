/*
 * Steps a test engine frame by frame and checks what reaches its backends: which components become
 * items in a rendered frame, which camera counts as main, and when input is polled. The render
 * server keeps a list of live components for each kind, and each step turns these lists into one
 * frame for the installed backend. The tests change components between steps, then compare the
 * lists or the last frame with the expected live set. Both backends can be swapped while the
 * engine runs, and passing null brings the default back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/input/InputBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderServer.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"

using namespace engine;
using engine::testkit::EngineFixture;

namespace {

// Asks for the current engine on each call, so the helpers follow whichever fixture the running
// test has set up.
RenderServer& Server() { return Engine::Current().render(); }

MeshPtr Triangle() {
    auto mesh = Mesh::Create("Triangle");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

// One of every kind the server knows, each with something to draw, on one object.
struct Drawables {
    // Plain pointers which this struct never frees. The objects belong to the world, so they live
    // on when a Drawables goes out of scope.
    GameObject* go;
    Camera* camera;
    MeshRenderer* renderer;
    Light* light;
    LensFlare* flare;
    ParticleSystem* particles;
    ui::UISprite* sprite;
    ui::UILabel* label;

    explicit Drawables(const char* name) : go(GameObject::Create(name)) {
        camera = go->AddComponent<Camera>();
        go->AddComponent<MeshFilter>()->SetSharedMesh(Triangle());
        renderer = go->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(Material::Create(Shader("Diffuse")));
        light = go->AddComponent<Light>();
        flare = go->AddComponent<LensFlare>();
        flare->flare = std::make_shared<Flare>();
        particles = go->AddComponent<ParticleSystem>();
        // Gives the system live particles at once, without waiting for emission over time. Clear()
        // later empties it again.
        particles->Emit(3);
        // Widgets of their own, as layouts make them.
        sprite = GameObject::Create(std::string(name) + " sprite", go->transform())->AddComponent<ui::UISprite>();
        label = GameObject::Create(std::string(name) + " label", go->transform())->AddComponent<ui::UILabel>();
        label->SetText(name);
    }
};

// For use only while the null backend is installed: with another one in place, nullBackend()
// returns null.
NullRenderBackend& Null() {
    NullRenderBackend* backend = Server().nullBackend();
    EXPECT_NE(backend, nullptr);
    return *backend;
}

// The tests fill this by position, so the field order matters: {0, 1, 1, 0, 0, 0, 0} means one
// mesh and one light.
struct Counts {
    int cameras, meshes, lights, flares, particles, sprites, glyphRuns;
};

void ExpectItems(const Counts& want) {
    const RenderItemCounts& c = Null().lastItems();
    EXPECT_EQ(c.cameras, want.cameras);
    EXPECT_EQ(c.meshes, want.meshes);
    EXPECT_EQ(c.lights, want.lights);
    EXPECT_EQ(c.flares, want.flares);
    EXPECT_EQ(c.particles, want.particles);
    EXPECT_EQ(c.sprites, want.sprites);
    EXPECT_EQ(c.glyphRuns, want.glyphRuns);
    // Every count check thus also requires that the backend has reported no fault.
    EXPECT_EQ(Null().faults(), std::vector<std::string>{});
}

// Copies what each frame held, to check a frame is exactly the live set.
class RecordingBackend final : public RenderBackend {
public:
    // Copies the items out of the frame, so the test can look at them after the step has ended.
    void Draw(const RenderFrame& frame) override {
        meshes.assign(frame.meshes().begin(), frame.meshes().end());
        fog = frame.settings().fog;
        frameCount = frame.frameCount();
        ++draws;
    }
    std::vector<MeshItem> meshes;
    bool fog = false;
    int frameCount = 0;
    int draws = 0;
};

}  // namespace

TEST(RenderServer, TheNullBackendHoldsAnItemForEachThingThatDrawsInTheWorld) {
    EngineFixture fx;
    Null().KeepItems(true);
    Drawables a("A");
    Drawables b("B");
    fx.Step();
    EXPECT_EQ(Null().framesDrawn(), 1);
    EXPECT_EQ(Null().lastFrameCount(), Time::frameCount());
    ExpectItems({2, 2, 2, 2, 2, 2, 2});
    EXPECT_EQ(Null().lastTexts(), (std::vector<std::string>{"A", "B"}));

    // The sprite and label sit on child objects, so their counts fall to 1 only because
    // deactivation reaches the children too.
    a.go->SetActive(false);
    fx.Step();
    ExpectItems({1, 1, 1, 1, 1, 1, 1});

    // Components with their own flag leave while disabled; what has nothing to show draws nothing.
    b.renderer->SetEnabled(false);
    b.camera->SetEnabled(false);
    b.sprite->SetEnabled(false);
    // From here on the components stay enabled but have nothing to show: an invisible label, a
    // flare without brightness and a system without particles. The light of B is left alone, which
    // gives the single 1 below.
    b.label->SetAlpha(0);
    b.flare->brightness = 0;
    b.particles->Clear();
    fx.Step();
    ExpectItems({0, 0, 1, 0, 0, 0, 0});

    // Coming back puts a component after those that stayed.
    a.go->SetActive(true);
    b.renderer->SetEnabled(true);
    EXPECT_EQ(Server().renderers(), (std::vector<Renderer*>{a.renderer, b.renderer}));
    // B's light stayed registered while A was away, so it stood ahead of A's light when A came
    // back. Switching it off and on moves it behind, giving A, B.
    b.light->SetEnabled(false);
    b.light->SetEnabled(true);
    EXPECT_EQ(Server().lights(), (std::vector<Light*>{a.light, b.light}));

    Destroy(a.go);
    Destroy(b.particles);  // removal waits for the end of the frame
    // The particles of A have left the list already, although no step has run: destroying a whole
    // object takes effect on the lists at once, unlike destroying a single component.
    EXPECT_EQ(Server().particles(), std::vector<ParticleSystem*>{b.particles});
    fx.Step();
    EXPECT_EQ(Null().framesDrawn(), 4);
    // Only the mesh and the light of B remain. Its camera and sprite are still disabled, its label
    // and flare still show nothing, and its particle system was removed in this step.
    ExpectItems({0, 1, 1, 0, 0, 0, 0});
}

TEST(RenderServer, MainCameraIsTheFirstRegisteredTaggedEnabledOne) {
    EngineFixture fx;
    auto* first = GameObject::Create("First");
    auto* firstCam = first->AddComponent<Camera>();
    auto* second = GameObject::Create("Second");
    auto* secondCam = second->AddComponent<Camera>();
    auto* untagged = GameObject::Create("Untagged")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    // The first camera was registered earlier but has no tag yet, so the tag decides before the
    // order does.
    second->SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), secondCam);
    first->SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), firstCam);
    firstCam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), secondCam);
    firstCam->SetEnabled(true);  // back, but behind the second now
    EXPECT_EQ(Camera::main(), secondCam);
    // Takes effect without a step: the first camera is main again on the very next line.
    Destroy(second);
    EXPECT_EQ(Camera::main(), firstCam);
    first->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Inactive and destroyed cameras leave the list, while the untagged one stays in it without
    // ever being main.
    EXPECT_EQ(Server().cameras(), std::vector<Camera*>{untagged});
}

TEST(RenderServer, AnotherBackendGetsTheItemsOfTheLiveSetAndTheSettings) {
    EngineFixture fx;
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the move hands the backend to the server. The test reads through it only until
    // the backend is replaced.
    RecordingBackend* recording = backend.get();
    Server().SetBackend(std::move(backend));
    EXPECT_EQ(Server().nullBackend(), nullptr);
    RenderSettings::SetFog(true);

    // The Drawables is a temporary, but the objects it made stay in the scene.
    fx.LoadScene(1, [](Scene) { Drawables("InScene"); });
    fx.Step();
    ASSERT_EQ(recording->meshes.size(), 1u);
    EXPECT_NE(recording->meshes[0].mesh, nullptr);
    EXPECT_TRUE(recording->fog);
    EXPECT_EQ(recording->frameCount, Time::frameCount());

    // Unloading the scene takes its components out before the next frame.
    fx.LoadScene(2, [](Scene) {});
    fx.Step();
    EXPECT_TRUE(recording->meshes.empty());
    // One draw for each of the two steps, so loading a scene draws no frame by itself.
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

// Remembers a key press seen in any Update, because the test can look only after the step is over.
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
    // A single step has to be enough: the key set by the poll must already count as pressed when
    // Update runs in the same frame.
    fx.Step();
    EXPECT_EQ(held->polls, 1);
    EXPECT_TRUE(reader->sawDown);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Engine::Current().SetInputBackend(nullptr);
    fx.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));  // still held: nothing released it
}
