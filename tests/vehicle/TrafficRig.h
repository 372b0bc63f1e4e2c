/*
 * Puts scripted traffic cars around the player's car and records what happens between them. SetUp
 * builds the scene, hands the car a race and a traffic lookup, starts the race and then subscribes
 * to the crash event, so the recorded lists describe contacts of the running race. A test adds
 * cars with AddTraffic; when the car hits one of their colliders, the lookup turns the collider
 * into the double, and the double notes the calls made on it. Tests then compare the double's
 * counters with the impacts, flags and records kept by the rig.
 */
#pragma once

#include <optional>
#include <vector>

#include "CarRig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "race/controller/GameScenario.h"
#include "vehicle/contacts/ITrafficVehicle.h"
#include "vehicle/contacts/ITrafficLookup.h"

namespace vd::testing {

// A traffic car as the player's car meets it, laid out as the traffic templates are: the body
// box from the road up to its height, a widened overtake box one player length behind it and one
// ahead. It drives straight at its own speed and remembers what it was told; a rear contact
// hands it the shared speed, a push makes it keep the pace it is given.
class TrafficCarDouble : public engine::Behaviour, public ITrafficVehicle {
public:
    // A magnitude in metres per second, not a signed speed: inverse supplies the direction, in
    // both Velocity and Update.
    float speed = 20.0f;
    float width = 2.0f, height = 1.5f, length = 4.5f, mass = 1500.0f;
    bool inverse = false;
    int id = 0;
    engine::Ref<engine::Transform> body;
    int backCollisions = 0, pushes = 0, brakes = 0, laneChanges = 0;
    // The side argument of each lateral contact, oldest first. A double standing to the right of
    // the player's car is told -1.
    std::vector<int> lateralSides;
    // Not owned; stays null until the first push.
    IVehicleInterface* pusher = nullptr;

    float CurrentSpeedMs() const override { return speed; }
    void SetCurrentSpeedMs(float v) override { speed = v; }
    float Mass() const override { return mass; }
    int Id() const override { return id; }
    float Width() const override { return width; }
    float Height() const override { return height; }
    engine::Vector3 Velocity() const override { return {0.0f, 0.0f, inverse ? -speed : speed}; }
    bool IsInverse() const override { return inverse; }
    const engine::Transform* ColliderTransform() const override { return body.get(); }
    float GetRotationAngle() const override { return inverse ? 180.0f : 0.0f; }
    // Returns the speed from before the contact, so it has to be saved before the overwrite: a car
    // doing 20 that is told 22 returns 20 and drives on at 22.
    float SetExternalBackCollision(float aSpeed) override {
        ++backCollisions;
        const float before = speed;
        speed = aSpeed;
        return before;
    }
    // Takes over the speed like a rear contact but counts apart from it, so a test can tell a push
    // from a plain bump.
    void SetEngagedByMode(float aSpeed, IVehicleInterface* aVehicle) override {
        ++pushes;
        speed = aSpeed;
        pusher = aVehicle;
    }
    float GetEngagedByFriction() const override { return 8.0f; }
    float GetEngagedByMass() const override { return mass; }
    // Only the side is kept. The zero result is fixed, and the double neither swerves nor slows.
    float SetExternalLateralCollision(float, float, int side, bool) override {
        lateralSides.push_back(side);
        return 0.0f;
    }
    void SetExtrenalBrake() override { ++brakes; }
    void ForceChangeLine() override { ++laneChanges; }

    // Moves along the world z axis whatever the rotation of the root: at 25 m/s and a frame of
    // 0.02 s an inverse car goes from z 40 to 39.5.
    void Update() override {
        engine::Vector3 p = transform()->position();
        p.z += (inverse ? -speed : speed) * engine::Time::deltaTime();
        transform()->SetPosition(p);
    }
};

// Finds the traffic double behind a collider, or (told to) none.
class TrafficLookupDouble : public engine::Behaviour, public ITrafficLookup {
public:
    bool findsNone = false;
    ITrafficVehicle* CarByCollider(const engine::BoxCollider* collider) override {
        // The box sits on a child node while the double sits on the root, hence the search through
        // the parents. The collider must not be null unless findsNone is set.
        return findsNone ? nullptr : collider->gameObject()->GetComponentInParent<TrafficCarDouble>();
    }
    IOpponentVehicle* Opponent() override { return nullptr; }
};

// The car rig with traffic doubles the car finds through its lookup.
class TrafficRig : public CarRig {
protected:
    // Sets how far the overtake boxes stand off from the traffic car's bumpers.
    static constexpr float kPlayerLength = 4.2f;

    void SetUp() override {
        CarRig::SetUp();
        ASSERT_TRUE(GameScenario::Instance().SetModeType(GameScenario::EModeType::eINFINITE));
        ASSERT_TRUE(GameScenario::Instance().SetWayType(GameScenario::EWayType::eONE_WAY));
        race = GameScenario::Instance().Context();
        // The explosion node has to exist before CarSounds runs, because CarSounds also hands that
        // transform to the controller.
        beforeWake = [this](engine::GameObject* root) {
            auto* boom = engine::GameObject::Create("Explosion", root->transform());
            boom->transform()->SetLocalPosition({0.0f, 0.5f, 1.0f});
            explosion = boom->transform();
            CarSounds(root);
        };
        BuildScene();
        lookup = engine::GameObject::Create("Traffic")->AddComponent<TrafficLookupDouble>();
        trafficLookup = engine::Ref<ITrafficLookup>(lookup);
        UseRace(race);
        fx.Step();
        car->StartRace(true);
        // Subscribed last, after the first frame and the race start, so events raised before this
        // point are not recorded.
        car->OnCrashEvent().Subscribe([this](engine::Vector3 impact, const std::vector<Config::CollisionInfo>& list,
                                             bool crashed) {
            impacts.push_back(impact);
            lastRecords = list;
            crashedFlags.push_back(crashed);
        });
    }

    void CarSounds(engine::GameObject* root) {
        auto source = [root](const char* name) {
            auto* go = engine::GameObject::Create(name, root->transform());
            auto* s = go->AddComponent<engine::AudioSource>();
            // With playOnAwake off, isPlaying turning true means that something started the sound
            // on purpose.
            s->playOnAwake = false;
            s->SetClip(engine::AudioClip::Create(name, 0.5f));
            return s;
        };
        smallCrash = source("SmallCrash");
        bigCrash = source("BigCrash");
        overtake = source("Overtake");
        PlayerVehicleController* c = root->GetComponent<PlayerVehicleController>();
        c->SmallCrashSound = smallCrash;
        c->BigCrashSound = bigCrash;
        c->OvertakeSound = overtake;
        c->ExplostionTransform = explosion;
    }

    TrafficLookupDouble* lookup = nullptr;

    // Here x and z give the centre of the car on the road, and speed is positive for oncoming cars
    // too. The returned double belongs to its game object.
    TrafficCarDouble* AddTraffic(float x, float z, float speed, bool inverse = false, int id = 0) {
        auto* root = engine::GameObject::Create("Traffic" + std::to_string(id));
        // Inactive while it is put together, so that its components wake with speed, direction, id
        // and colliders already in place.
        root->SetActive(false);
        root->transform()->SetPosition({x, 0.0f, z});
        // The half turn also carries the child boxes round: the front overtake box of an oncoming
        // car lies at a lower world z than its body.
        if (inverse) root->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        auto* car = root->AddComponent<TrafficCarDouble>();
        car->speed = speed;
        car->inverse = inverse;
        car->id = id;
        const float W = car->width, H = car->height, L = car->length;
        auto node = [&](const char* name, const char* layer, engine::Vector3 at, engine::Vector3 size, bool trigger) {
            auto* go = engine::GameObject::Create(name, root->transform());
            go->SetLayer(engine::LayerMask::NameToLayer(layer));
            go->transform()->SetLocalPosition(at);
            auto* box = go->AddComponent<engine::BoxCollider>();
            box->size = size;
            box->isTrigger = trigger;
            return go->transform();
        };
        // Lifting the centre by half the height makes the box stand on the road, from y 0 to 1.5.
        // It is solid, unlike the two overtake triggers.
        car->body = node("Collider", "AIVehicle", {0.0f, H / 2.0f, 0.0f}, {W, H, L}, false);
        // With a length of 4.5 the centre lies 2.25 + 4.2 = 6.45 ahead of the car's centre, and
        // the box is 3.5 wide and 1 deep.
        node("FrontOvertake", "OvertakeCollider", {0.0f, H / 2.0f, L / 2.0f + kPlayerLength}, {W + 1.5f, H, 1.0f},
             true);
        node("BackOvertake", "OvertakeCollider", {0.0f, H / 2.0f, -L / 2.0f - kPlayerLength}, {W + 2.0f, H, 1.0f},
             true);
        root->SetActive(true);
        return car;
    }

    // Frames with contacts whose impact is above the small-crash limit.
    int Knocks() const {
        int n = 0;
        // Compares squares, so no root is taken. A contact that lasts several events counts once
        // for each of them.
        for (const auto& i : impacts) n += i.sqrMagnitude() > PlayerVehicleContactModel::kSmallCrashImpact2 ? 1 : 0;
        return n;
    }
    // The player's nose and a car's rear.
    float Nose() const { return Z() + car->GetSize().z / 2.0f; }
    // Takes the end with the lower z, which is the rear of a car that is not inverse: centred on z
    // 100 it gives 97.75.
    static float Rear(const TrafficCarDouble* other) {
        return other->transform()->position().z - other->length / 2.0f;
    }
    // Moves the car only; its speed and rotation stay as they were.
    void PlaceCar(float x, float z) { car->GetTrasnform()->SetPosition({x, 0.0f, z}); }

    engine::Transform* explosion = nullptr;
    engine::AudioSource* smallCrash = nullptr;
    engine::AudioSource* bigCrash = nullptr;
    engine::AudioSource* overtake = nullptr;
    // Grows in step with crashedFlags, one entry per crash event, so equal indices belong to the
    // same event. lastRecords is replaced each time and holds the latest event alone.
    std::vector<engine::Vector3> impacts;
    std::vector<bool> crashedFlags;
    std::vector<Config::CollisionInfo> lastRecords;
};

}  // namespace vd::testing
